import QtQuick
import Engine

Picture {
    property alias label: tip

    sprite: "ui_toast"
    width: tip.contentWidth + 64
    height: tip.contentHeight + 28

    Label {
        id: tip
        objectName: "Text_Tip"
        anchors.centerIn: parent
        width: 660
        size: 30
        centred: true
        wrapMode: Text.Wrap
    }
}
