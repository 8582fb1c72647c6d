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
                // The time left until the traveller is home.
                objectName: "Text_CountDown"
                anchors { fill: parent; leftMargin: 2; rightMargin: 2 } size: Theme.smallSize; centred: true; shrinks: true; outlined: true
            }
        }
    }
}
