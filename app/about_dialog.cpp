/*
 * Builds a small dialog of three rows, the picture beside the title, the description and the Ok
 * button, stacked in a vertical sizer. The constructor does everything and ends by enlarging the
 * window if the texts need more than the starting size. Closing is left to wxDialog, which ends a
 * modal dialog on wxID_OK.
 */
#include "app/about_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "resources/pictures.h"

AboutDialog::AboutDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About WX Saltaro", wxDefaultPosition, wxSize(250, 165),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    const wxSize iconSize(32, 32);
    auto* picture = new wxStaticBitmap(this, wxID_ANY, iconPictures("dancer").GetIcon(iconSize),
                                       wxPoint(0, 0), iconSize);
    auto* title = new wxStaticText(this, wxID_ANY, "WX Saltaro\n\nby the Saltaro team, 2003");
    auto* description = new wxStaticText(this, wxID_ANY,
                                         "A viewer for .bvh motion files, with export to\n"
                                         "free ray tracer POV-Ray (www.povray.org).",
                                         wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    auto* button = new wxButton(this, wxID_OK, "Ok");

    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(picture, 0, wxLEFT | wxRIGHT | wxTOP, 20);
    titleRow->Add(title, 1, wxTOP, 15);
    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    descriptionRow->Add(description, 1, wxTOP, 10);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(button, 1, wxLEFT | wxRIGHT, 80);

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(titleRow, 0, wxEXPAND);
    rows->Add(descriptionRow, 0, wxEXPAND);
    // Proportion 1 hands this gap whatever height is spare, so the button stays at the bottom.
    rows->Add(0, 10, 1);
    rows->Add(buttonRow, 0, wxEXPAND);
    rows->Add(0, 10, 0);
    SetSizer(rows);

    // Grows only as far as a larger font makes necessary.
    wxSize size = GetClientSize();
    // IncTo raises width and height separately: 250 by 120 against a minimum of 230 by 140 gives
    // 250 by 140.
    size.IncTo(rows->GetMinSize());
    if (size != GetClientSize())
        SetClientSize(size);
    Layout();
}
