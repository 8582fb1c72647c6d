import QtQuick
import Engine

// A cost cell. Its count is dark, so it stands on a light tag.
Item {
    width: 112; height: cell.height

    Ept_PropertyGot { id: cell; objectName: "Ept_PropertyGot"; width: parent.width; tagged: true }
    Button { objectName: "Btn_Good"; anchors.fill: parent; catches: false }
}
