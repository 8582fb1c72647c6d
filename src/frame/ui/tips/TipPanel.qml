import QtQuick
import Engine

Item {
    Item {
        objectName: "Ept_All"
        anchors.fill: parent
        Item { objectName: "Ept_Show"; anchors { centerIn: parent; verticalCenterOffset: -120 } }
    }
    Item {
        objectName: "Ept_Power"
        anchors.fill: parent
        Picture {
            objectName: "Ept_PowerTip"
            visible: false
            sprite: "ui_toast"
            anchors { centerIn: parent; verticalCenterOffset: 200 }
            width: 500; height: 96
            Row {
                anchors.centerIn: parent
                spacing: 14
                Picture { sprite: "icon_power" }
                Label { row: "TipPanel.Power"; height: 64; color: Theme.paper }
                Label { objectName: "Text_NowPower"; height: 64; size: Theme.titleSize; color: Theme.gold }
                Label { objectName: "Text_ChangePower"; height: 64; size: Theme.nameSize }
            }
        }
    }
}
