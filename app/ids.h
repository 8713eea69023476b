#pragma once

#include <wx/defs.h>

enum {
    // Commands.
    ID_PLAY_BACKWARD = wxID_HIGHEST + 1,
    ID_BACK_ONE_FRAME,
    ID_PAUSE,
    ID_FORWARD_ONE_FRAME,
    ID_PLAY_FORWARD,
    ID_FIRST_FRAME,
    ID_CYCLE,
    ID_RECORD,
    ID_EXPORT,
    ID_SOLID,
    ID_RESET_VIEW,
    ID_SHOW_TOOLBAR,
    ID_SHOW_STATUSBAR,

    // Windows.
    ID_TOOLBAR,

    // What the one timer is running for.
    ID_TIMER_FORWARD,
    ID_TIMER_BACKWARD,
    ID_TIMER_RECORD,
    ID_TIMER_EXPORT,
};
