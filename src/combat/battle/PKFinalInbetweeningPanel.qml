import QtQuick
import Engine

Item {
    Backdrop {}
    Item {
        anchors.centerIn: parent
        width: 600; height: 760
        Figure { objectName: "Fig_Title"; width: 600; height: 500 }
        Picture {
            y: 510; width: 600; height: 112
            sprite: "ui_toast"
            Label { objectName: "Text_Advice"; row: "Battle.Advice"; anchors.fill: parent; centred: true; color: Theme.paper }
        }
        TextButton { objectName: "Btn_Close"; row: "Common.Confirm"; x: 180; y: 660 }
    }
}
