/*
 * Feeds StartFailureLine the messages Qt printed, the parsed command line and an environment
 * lookup, and checks the one line the user is told. The lookup reads the case's own map, so the
 * real environment plays no part. The cases fix what takes precedence: the first plugin that
 * failed decides which display is named, and a -display argument beats DISPLAY.
 */
#include "app/window_system.h"

#include <gtest/gtest.h>

#include <map>

namespace ratoba {
namespace {

// Qt's messages, as Qt 6 writes them, when the window system does not start.
const std::string NoPlugin =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb, wayland.";
// The quoted plugin name is all that tells an X11 failure from a Wayland one when no connection
// message comes with it.
const std::string XcbFailed =
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
const std::string WaylandFailed =
    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.";
const std::string Tail =
    "; name one that is running with DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N";

TEST(WindowSystemStart, SaysWhichDisplayOrPluginFailed) {
  struct Case {
    std::vector<std::string> messages;
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    std::string said;
  };
  // When no display is named, X11 has none to report, while Wayland falls back to wayland-0. The
  // list of installed plugins comes out of the NoPlugin text, so the case without that message
  // ends after the plugin's name.
  const Case cases[] = {
      {{"could not connect to display :99", XcbFailed, NoPlugin},
       {},
       {{"DISPLAY", ":99"}},
       "ratoba: cannot open the X11 display \":99\"" + Tail},
      {{XcbFailed, NoPlugin},
       {"-display", "far:3"},
       {{"DISPLAY", ":0"}},
       "ratoba: cannot open the X11 display \"far:3\"" + Tail},
      {{XcbFailed, NoPlugin}, {}, {}, "ratoba: cannot open the X11 display (none is named)" + Tail},
      // Wayland is tried first, and its display is the one named.
      {{"Failed to create wl_display (No such file or directory)", WaylandFailed, XcbFailed, NoPlugin},
       {},
       {{"WAYLAND_DISPLAY", "wayland-7"}},
       "ratoba: cannot open the Wayland display \"wayland-7\"" + Tail},
      {{WaylandFailed, NoPlugin},
       {"-platform", "wayland"},
       {},
       "ratoba: cannot open the Wayland display \"wayland-0\"" + Tail},
      {{"Could not find the Qt platform plugin \"nope\" in \"\"", NoPlugin},
       {"-platform", "nope"},
       {{"DISPLAY", ":0"}},
       "ratoba: Qt has no platform plugin named \"nope\"; the installed ones are: minimal, offscreen, xcb, "
       "wayland"},
      {{"Could not find the Qt platform plugin \"nope\" in \"\""},
       {},
       {},
       "ratoba: Qt has no platform plugin named \"nope\""},
      {{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found.", NoPlugin},
       {},
       {},
       "ratoba: Qt's platform plugin \"eglfs\" could not start"},
      {{"something else"}, {}, {}, "ratoba: the window system could not be started"},
  };
  for (const Case& c : cases) {
    // Gives nullptr for an unset variable, as std::getenv does. The pointer leads into the case's
    // map, which outlives the call.
    const auto getenv = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(StartFailureLine(c.messages, ParseCommandLine(c.args), getenv), c.said) << c.messages[0];
  }
}

}  // namespace
}  // namespace ratoba
