#pragma once
// Each layer adds the driver commands it serves; the driver registers them all.
namespace app {

class Driver;

void addUiCommands(Driver& driver);     // click, press, text, net, open (engine)
void addFightCommands(Driver& driver);  // ai, fighters (fighting framework); hit, state (fight rules)
void addSdkCommands(Driver& driver);    // ad, purchase, consent (SDK stand-ins); reward, buy
void addWindowCommands(Driver& driver); // screenshot (the window)

} // namespace app
