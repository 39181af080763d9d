// The application as a screen reader names it: "ratoba", the command, although Qt's application
// name is the catalogue id, which the window's class and the desktop entry carry.
#pragma once

namespace ratoba {

// Installs the accessibility factory that names the application; before any window is shown.
void InstallProgramAccessible();

}  // namespace ratoba
