// Hooks of the program's test build: what a test that runs the whole program needs to steer it
// and to see it. Never part of the program itself.
#pragma once

class App;

namespace ProgramTestHooks {
// Before the core starts, in the primary:
// - ORVELLE_TEST_MAIN_WINDOW_URL replaces the main window's address;
// - the program quits when its standard input closes;
// - it prints "main window" once its main window is stored, then "window shown" or "window
//   hidden" and "tray shown" or "no tray" once the window is handled; "ready" once that window
//   shows a started core, and "message <text>" for each command it receives;
// - with ORVELLE_TEST_SCREENSHOT set, it saves a picture of the main window there once ready
//   and prints "screenshot saved" (or "screenshot failed");
// - each line of its standard input is a command of ProgramDriver; with ORVELLE_TEST_HOLD_SPLASH
//   set the window keeps its splash until the command release-splash;
// - ORVELLE_TEST_PROXY ("host:port"), ORVELLE_TEST_CA_FILE and ORVELLE_TEST_REGISTRAR lead it to a
//   fake service and a simulated registrar (ProgramTestService);
// - ORVELLE_TEST_EMAIL is put into the sign-in page's e-mail field once it shows ("filled
//   tovik7Email");
// - ORVELLE_TEST_DEMO_SIP ("<seconds>") peoples the registrar's domain for the demo
//   (DemoSipNetwork): a call comes in that many seconds after the line registers;
// - ORVELLE_TEST_SOUND "stand-in" gives the Assistant ProgramAudioBackend's sound devices (where
//   there is no sound card): "sound devices ready" once the main window made the Assistant;
// - without the emoji pictures of a full build, the emoji catalogue of the service pages is the
//   test build's own dozen (app/instance/program/emoji).
void install(App &app);
} // namespace ProgramTestHooks
