#pragma once

#include <wx/glcanvas.h>
#include <wx/image.h>

#include <memory>

#include "motion/matrix4.h"
#include "motion/vector3.h"
#include "view/offscreen_buffer.h"

// The 3D view: a floor grid and the posed skeleton, through a camera that the mouse moves.
// Where no rendering context can be had it draws nothing.
class MyGLCanvas : public wxGLCanvas {
public:
    MyGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name);

    // Call once, after construction.
    void initGL();

    // Requests no repaint.
    void resetView();

    // Call after every change of the pose or of `solid`, and after resetView.
    void updateSkeleton();

    // For the skeleton to draw itself with, during updateSkeleton.
    void drawJoint(const Vector3& position, float r, float g, float b, float a);
    void drawBone(const Vector3& start, const Vector3& end, float r, float g, float b, float a);

    // Draws the scene into the image, whatever the window's size. False if it cannot.
    bool capture(wxImage& image);

    bool solid = false;  // Lit spheres and cylinders rather than points and lines.

    const float fov = 45;  // Vertical, in degrees.
    const float zNear = 1;
    const float zFar = 1000;

    // The camera: a point of the scene is rotated first, then translated.
    Matrix4 rotation;
    Vector3 translation;

private:
    bool makeCurrent();
    void setUpState();
    void buildGrid();
    void buildSkeleton();
    void drawScene(const wxSize& pixels);
    void drag(const wxMouseEvent& event);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);

    GLuint gridList = 0;
    GLuint skeletonList = 0;

    // Where the previous mouse event took place.
    int lastX = 0;
    int lastY = 0;

    std::unique_ptr<wxGLContext> context;
    OffscreenBuffer offscreen;

    wxDECLARE_EVENT_TABLE();
};

extern MyGLCanvas* g_canvas;
