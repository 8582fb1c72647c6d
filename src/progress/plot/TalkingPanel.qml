import QtQuick
import Engine

Item {
    TalkPage {}
    TextButton { objectName: "Btn_Leave"; row: "TalkingPanel.Leave"; x: 20; y: 224; width: 160; height: 76; colour: "green" }
    TextButton { objectName: "Btn_Skip"; row: "TalkingPanel.Skip"; x: parent.width - 180; y: 224; width: 160; height: 76 }
}
