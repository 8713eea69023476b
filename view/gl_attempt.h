#pragma once

#include <wx/debug.h>
#include <wx/log.h>

// The toolkit takes working OpenGL for granted: without it wxWidgets raises assertions, and GDK
// ends the program over the X server's refusal. While one of these lives, both keep quiet.
class GlAttempt {
public:
    GlAttempt();
    ~GlAttempt();
    GlAttempt(const GlAttempt&) = delete;
    GlAttempt& operator=(const GlAttempt&) = delete;

private:
    wxLogNull noMessages;
    wxAssertHandler_t assertHandler;
};
