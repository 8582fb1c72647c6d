import QtQuick
import Engine

// The seal is as wide as the widget, whatever its width.
Item {
    id: line
    property bool named: true
    property bool outlined: false

    objectName: "Ept_PropertySkill"
    width: 96; height: width + (named ? 34 : 0)

    Picture { objectName: "Img_Icon"; width: line.width; height: width }
    Label {
        objectName: "Text_Name"
        visible: line.named
        anchors.horizontalCenter: parent.horizontalCenter
        y: line.width
        width: Math.max(line.width, 136); height: 34
        size: 24
        centred: true
        shrinks: true
        outlined: line.outlined
    }
}
