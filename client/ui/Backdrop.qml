import QtQuick
import Velmora

// The surroundings behind every screen: a deep-blue room.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.navyLight }
        GradientStop { position: 0.55; color: Theme.navy }
        GradientStop { position: 1; color: Theme.navyDeep }
    }

}
