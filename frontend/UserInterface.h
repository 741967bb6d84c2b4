#ifndef QUORVATH_USERINTERFACE_H
#define QUORVATH_USERINTERFACE_H

// Placeholder until the menu front end lands.
class UserInterface {
public:
    UserInterface() {}
};

#endif
