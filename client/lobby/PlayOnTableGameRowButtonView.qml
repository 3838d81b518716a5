import QtQuick
import Velmora

// One running table of the play-on list.
Item {
    id: root
    required property PlayOnTableGameRowButton row
    property ButtonWidget widget: row.btnRow

    objectName: widget.path
    visible: widget.visible
    enabled: widget.interactable
    height: 96

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: area.pressed ? Theme.navyLight : Theme.navy
        border.width: 2
        border.color: Theme.goldDark
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        UiText { widget: root.row.txtTableNumber; width: parent.width * 0.2; height: parent.height; wrapMode: Text.NoWrap }
        UiText { widget: root.row.txtInitialBootPrice; width: parent.width * 0.27; height: parent.height; color: Theme.goldLight; wrapMode: Text.NoWrap }
        UiText { widget: root.row.txtMaxBetValue; width: parent.width * 0.27; height: parent.height; color: Theme.goldLight; wrapMode: Text.NoWrap }
        UiText { widget: root.row.txtPlayers; width: parent.width * 0.26; height: parent.height; wrapMode: Text.NoWrap }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
