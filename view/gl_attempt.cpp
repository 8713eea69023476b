/*
 * Silences wxWidgets assertions and traps X errors on construction, then undoes both in reverse
 * order on destruction.
 */
#include "view/gl_attempt.h"

#ifdef __WXGTK__
#include <gdk/gdkx.h>
#endif

GlAttempt::GlAttempt() : assertHandler(wxSetAssertHandler(nullptr)) {
#ifdef __WXGTK__
    gdk_x11_display_error_trap_push(gdk_display_get_default());
#endif
}

GlAttempt::~GlAttempt() {
#ifdef __WXGTK__
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
#endif
    wxSetAssertHandler(assertHandler);
}
