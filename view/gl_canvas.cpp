/*
 * Draws the floor grid and the skeleton from two OpenGL display lists, into the window when it is
 * painted or into an image on request. Both ways pass through makeCurrent, which does the one-time
 * set-up at its first success, and then drawScene, which applies the camera. Mouse drags change
 * just the camera and ask for a repaint. A new pose or drawing style needs the skeleton's list
 * compiled again, during which the skeleton calls back drawJoint and drawBone.
 */
#include "view/gl_canvas.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "motion/skeleton.h"
#include "view/gl_attempt.h"
#include "view/opengl.h"

MyGLCanvas* g_canvas = nullptr;

namespace {

constexpr int gridReach = 100;
constexpr int gridCell = 20;

constexpr double jointRadius = 1;
constexpr double boneRadius = 0.5;
constexpr int facets = 10;

using Rgba = GLfloat[4];

Matrix4 initialRotation() {
    return Matrix4::rotation(40, Axis::y);
}

float toDegrees(float radians) {
    return static_cast<float>(180.0 * radians / std::numbers::pi);
}

std::unique_ptr<GLUquadric, decltype(&gluDeleteQuadric)> newQuadric() {
    return {gluNewQuadric(), gluDeleteQuadric};
}

void addDistantLight(GLenum light, const Vector3& direction) {
    constexpr Rgba ambient = {0, 0, 0, 1};
    constexpr Rgba diffuse = {0.8f, 0.8f, 0.8f, 0.8f};
    constexpr Rgba specular = {1, 1, 1, 1};
    // The fourth component, 0, makes this a direction rather than a place. OpenGL transforms it by
    // the modelview matrix current at the glLightfv call, so that matrix must be loaded
    // beforehand.
    const GLfloat position[] = {direction.x, direction.y, direction.z, 0};
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_SPECULAR, specular);
    glLightfv(light, GL_POSITION, position);
    glEnable(light);
}

void flipVertically(wxImage& image) {
    const std::size_t rowBytes = 3 * image.GetWidth();
    unsigned char* top = image.GetData();
    unsigned char* bottom = top + rowBytes * (image.GetHeight() - 1);
    // The two rows move towards each other until they meet: 480 rows take 240 swaps, and the
    // middle row of an odd number stays put.
    for (; top < bottom; top += rowBytes, bottom -= rowBytes)
        std::swap_ranges(top, top + rowBytes, bottom);
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MyGLCanvas, wxGLCanvas)
    EVT_SIZE(MyGLCanvas::OnSize)
    EVT_PAINT(MyGLCanvas::OnPaint)
    EVT_MOUSE_EVENTS(MyGLCanvas::OnMouse)
wxEND_EVENT_TABLE()

// The attempt, a temporary, lasts until the base class is constructed.
MyGLCanvas::MyGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
    : wxGLCanvas((GlAttempt(), parent), id, nullptr, pos, size, style, name) {
    // clang-format on
    if (!GetHandle())  // On a display without OpenGL the base class creates no window at all.
        wxWindow::Create(parent, id, pos, size, style, name);
    resetView();
}

void MyGLCanvas::initGL() {
    {
        const GlAttempt attempt;
        context = std::make_unique<wxGLContext>(this);
    }
    // A null context is how makeCurrent knows that nothing can be drawn.
    if (!context->IsOK())
        context.reset();
    makeCurrent();
}

// Precedes all use of OpenGL. The context cannot be made current until the window manager has put
// the window on the screen, so the one-time set-up waits for the first success.
bool MyGLCanvas::makeCurrent() {
    // setUpState fills in gridList, and glGenLists returns no 0 on success, so a nonzero value
    // marks the set-up as done. From then on the window need not be on the screen, and capture
    // works while it is hidden.
    const bool isSetUp = gridList != 0;
    if (!context || !(isSetUp || IsShownOnScreen()) || !SetCurrent(*context))
        return false;
    if (!isSetUp)
        setUpState();
    return true;
}

void MyGLCanvas::setUpState() {
    // Placed once, under the initial rotation, the lights stay fixed relative to the camera.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(initialRotation().m);
    addDistantLight(GL_LIGHT0, {-50, 50, 30});
    addDistantLight(GL_LIGHT1, {50, 50, -10});
    glEnable(GL_NORMALIZE);

    constexpr Rgba specular = {0.5f, 0.5f, 0.5f, 1};
    constexpr Rgba emission = {0, 0, 0, 0};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 90);
    // Makes the glColor4f calls in drawJoint and drawBone set the material as well, so the same
    // colours serve with and without lighting.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);

    glClearColor(0, 0.2f, 0.1f, 0);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);

    gridList = glGenLists(1);
    skeletonList = glGenLists(1);
    buildGrid();
    // Picks up a skeleton loaded before the first success, when updateSkeleton could not compile
    // it.
    buildSkeleton();
}

void MyGLCanvas::resetView() {
    rotation = initialRotation();
    translation = {0, -50, -250};
}

void MyGLCanvas::updateSkeleton() {
    if (makeCurrent())
        buildSkeleton();
    Refresh(false);
}

void MyGLCanvas::buildGrid() {
    glNewList(gridList, GL_COMPILE);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    for (int i = -gridReach; i <= gridReach; i += gridCell) {
        glVertex3f(i, 0, -gridReach);
        glVertex3f(i, 0, gridReach);
        glVertex3f(-gridReach, 0, i);
        glVertex3f(gridReach, 0, i);
    }
    glEnd();
    glEndList();
}

void MyGLCanvas::buildSkeleton() {
    // The list records the calls as they are now, including the choice made by `solid`; changing
    // either the pose or the flag has no effect until it is rebuilt. Without a skeleton, an empty
    // list replaces the old one.
    glNewList(skeletonList, GL_COMPILE);
    if (g_skeleton)
        g_skeleton->draw();
    glEndList();
}

void MyGLCanvas::drawJoint(const Vector3& position, float r, float g, float b, float a) {
    glColor4f(r, g, b, a);
    if (!solid) {
        glBegin(GL_POINTS);
        // Passes x, y and z as an array, so Vector3 must keep them as three adjacent floats in
        // that order.
        glVertex3fv(&position.x);
        glEnd();
    } else if (const auto quadric = newQuadric()) {
        glPushMatrix();
        glTranslatef(position.x, position.y, position.z);
        gluSphere(quadric.get(), jointRadius, facets, facets);
        glPopMatrix();
    }
}

void MyGLCanvas::drawBone(const Vector3& start, const Vector3& end, float r, float g, float b,
                          float a) {
    glColor4f(r, g, b, a);
    if (!solid) {
        glBegin(GL_LINES);
        glVertex3fv(&start.x);
        glVertex3fv(&end.x);
        glEnd();
    } else if (const auto quadric = newQuadric()) {
        float length, pitch, yaw;
        (end - start).toAngles(length, pitch, yaw);
        glPushMatrix();
        glTranslatef(start.x, start.y, start.z);
        // gluCylinder builds along +z from the origin. The call nearest to it acts first: pitch
        // about x, then yaw about y, then the move to the start. A pitch of 90 degrees alone turns
        // +z to -y, straight down.
        glRotatef(toDegrees(yaw), 0, 1, 0);
        glRotatef(toDegrees(pitch), 1, 0, 0);
        gluCylinder(quadric.get(), boneRadius, boneRadius, length, facets, 1);
        glPopMatrix();
    }
}

// The window and the offscreen buffer may differ in size, so each drawing sets its own projection.
void MyGLCanvas::drawScene(const wxSize& pixels) {
    glViewport(0, 0, pixels.x, pixels.y);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A window squeezed to no height would otherwise divide by zero.
    gluPerspective(fov, static_cast<double>(pixels.x) / std::max(pixels.y, 1), zNear, zFar);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(translation.x, translation.y, translation.z);
    glMultMatrixf(rotation.m);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The grid has no normals and keeps its plain colour, so lighting is off for it and comes on
    // just for a solid skeleton. It must be switched off anew each time, as the state outlasts the
    // drawing.
    glDisable(GL_LIGHTING);
    glCallList(gridList);
    if (solid)
        glEnable(GL_LIGHTING);
    glCallList(skeletonList);
}

bool MyGLCanvas::capture(wxImage& image) {
    // The context must be current before bind, which makes OpenGL calls of its own.
    if (!image.IsOk() || !makeCurrent() || !offscreen.bind(image.GetSize()))
        return false;
    drawScene(image.GetSize());
    // By default OpenGL pads rows to a multiple of 4 bytes, but wxImage packs them: a row of 641
    // pixels has 1923 bytes, and padding to 1924 would skew the picture and overrun the data.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.GetWidth(), image.GetHeight(), GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
    offscreen.unbind();
    flipVertically(image);  // OpenGL's rows run upwards.
    return true;
}

void MyGLCanvas::OnPaint(wxPaintEvent&) {
    const wxPaintDC requiredByTheToolkit(this);
    if (!makeCurrent())
        return;
    // The viewport counts physical pixels: 640 x 480 at a scale of 2 is drawn as 1280 x 960.
    drawScene(GetClientSize() * GetContentScaleFactor());
    glFlush();
    SwapBuffers();
}

void MyGLCanvas::OnSize(wxSizeEvent& event) {
    event.Skip();
    Refresh(false);
}

void MyGLCanvas::OnMouse(wxMouseEvent& event) {
    if (event.Dragging()) {
        drag(event);
        Refresh(false);
    }
    // Stored after moves without a button too, so a drag starts from where the pointer was,
    // without a jump.
    lastX = event.GetX();
    lastY = event.GetY();
}

void MyGLCanvas::drag(const wxMouseEvent& event) {
    constexpr float degreesPerView = 100;
    constexpr float zoomPerView = 3;

    int width, height;
    GetClientSize(&width, &height);
    if (width <= 0 || height <= 0)
        return;
    const int dx = event.GetX() - lastX;
    const int dy = event.GetY() - lastY;

    if (event.LeftIsDown() && event.RightIsDown()) {
        // The height that one pixel covers at a distance of 1.
        const auto pixel =
            static_cast<float>(2 * std::tan(0.5 * fov * std::numbers::pi / 180) / height);
        // translation.z is negative in front of the camera, hence the signs. At a height of 480
        // and z = -250 a pixel covers 0.0017 * 250 = 0.43 units, so 100 pixels to the right add
        // about 43 to x, and the scene keeps up with the pointer.
        translation.x -= pixel * dx * translation.z;
        translation.y += pixel * dy * translation.z;
    } else if (event.LeftIsDown()) {
        // Multiplying from the left turns the scene about the camera's axes, after the rotation so
        // far. In a view of 640 x 480, dx = 240 gives 50 degrees about y, and dy = 192 then gives
        // 30 about x.
        rotation = Matrix4::rotation(dy * (degreesPerView / width), Axis::x) *
                   Matrix4::rotation(dx * (degreesPerView / height), Axis::y) * rotation;
    } else if (event.RightIsDown()) {
        // The step is proportional to the distance: at a height of 480, dy = 160 adds 3 / 480 *
        // 160 = 1 times z, taking -250 to -500.
        translation.z += zoomPerView / height * dy * translation.z;
    }
}
