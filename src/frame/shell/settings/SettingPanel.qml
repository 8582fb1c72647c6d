import QtQuick
import Engine

Item {
    component Line: Card {
        id: line
        property string row
        property string hintRow
        property string switchName

        width: parent.width; height: 132
        Label { row: line.row; x: 32; y: 20; size: Theme.nameSize }
        Label { row: line.hintRow; x: 32; y: 74; size: 24; color: Theme.faded }
        Switch {
            objectName: line.switchName
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        }
    }

    Backdrop {}
    Sheet {
        titleRow: "SettingPanel.Title"
        width: 620; height: 574
        Column {
            anchors { fill: parent; margins: 12 }
            spacing: 18
            Line { row: "SettingPanel.Music"; hintRow: "SettingPanel.MusicHint"; switchName: "Tog_MusicBgm" }
            Line { row: "SettingPanel.Effects"; hintRow: "SettingPanel.EffectsHint"; switchName: "Tog_MusicEffect" }
            Card {
                width: parent.width; height: 132
                Label { row: "SettingPanel.Language"; x: 32; y: 20; size: Theme.nameSize }
                Label { row: "SettingPanel.LanguageHint"; x: 32; y: 74; size: 24; color: Theme.faded }
                TextButton {
                    objectName: "Btn_ChangeLanguage"
                    row: "SettingPanel.ChangeLanguage"
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    width: 200; height: 76
                    colour: "green"
                    label.size: 28
                }
            }
        }
    }
}
