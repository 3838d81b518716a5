import QtQuick

// The surroundings behind every screen: a deep-blue room with a soft gold glow.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.navyLight }
        GradientStop { position: 0.55; color: Theme.navy }
        GradientStop { position: 1; color: Theme.navyDeep }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.7
        radius: height / 2
        color: Theme.gold
        opacity: 0.06
    }
}
