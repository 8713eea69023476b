#pragma once

// OpenGL and GLU. wxWidgets knows where each platform keeps the first, but not the second.

#include <wx/glcanvas.h>

#ifdef __APPLE__
#include <OpenGL/glu.h>
#else
#include <GL/glu.h>
#endif
