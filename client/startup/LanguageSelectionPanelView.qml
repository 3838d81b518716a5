import QtQuick
import Velmora

// The language choice: four buttons, each labelled in the current language.
Item {
    id: root
    required property LanguageSelectionPanel panel

    anchors.fill: parent

    StartupBackground {}

    Grid {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 150
        columns: 2
        spacing: 40

        LabelledButton { button: root.panel.btnSetEnglishLanguage; text: root.panel.txtEnglishBtn }
        LabelledButton { button: root.panel.btnSetHindiLanguage; text: root.panel.txtHindiBtn }
        LabelledButton { button: root.panel.btnSetGujaratiLanguage; text: root.panel.txtGujaratiBtn }
        LabelledButton { button: root.panel.btnSetMarathiLanguage; text: root.panel.txtMarathiBtn }
    }
}
