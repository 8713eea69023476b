/*
 * Prepares GTK on construction and sets up the main window in OnInit.
 */
#pragma once

#include <wx/app.h>

class MyApp : public wxApp {
public:
    MyApp();

    bool OnInit() override;
};
