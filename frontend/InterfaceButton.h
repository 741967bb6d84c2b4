#ifndef QUORVATH_INTERFACEBUTTON_H
#define QUORVATH_INTERFACEBUTTON_H

// Placeholder until the menu front end lands.
class InterfaceButton {
public:
    InterfaceButton() {}
};

#endif
