import QtQuick
import Engine

Item {
    width: 96; height: 122

    SinkButton {
        objectName: "Button"
        anchors.fill: parent
        Ept_PropertyDisciple { objectName: "Ept_Disciple"; width: 96; named: false }
        Bar {
            objectName: "SL_CountDown"
            y: 92; width: 96; height: 30
            Label {
                objectName: "Text_CountDown"; row: "Ept_TravelDisciple.Minutes"
                anchors.fill: parent; size: Theme.smallSize; centred: true; outlined: true
            }
        }
    }
}
