import QtQuick
import Engine

SinkButton {
    width: 112; height: 148

    component Veil: Rectangle {
        property alias mark: sign.sprite

        width: 112; height: 112
        radius: 14
        color: Theme.dim
        Picture { id: sign; anchors.centerIn: parent; width: 56; height: 56 }
    }

    Ept_Equipment {}
    Veil { objectName: "Img_Choice"; mark: "ui_check"; color: "#664f8a6d" }
    Veil { objectName: "Img_Lock"; mark: "ui_lock" }
    WearingTag {}
}
