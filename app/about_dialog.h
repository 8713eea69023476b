/*
 * Declares a dialog that is complete once its constructor returns.
 */
#pragma once

#include <wx/dialog.h>

class AboutDialog : public wxDialog {
public:
    explicit AboutDialog(wxWindow* parent);
};
