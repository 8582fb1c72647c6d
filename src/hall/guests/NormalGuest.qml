import QtQuick
import Engine

Walker {
    enlarged: 1.5

    Item { objectName: "Trans_NormalGuestBuff"; x: parent.width / 2; y: -10 }
    SinkButton {
        objectName: "Btn_LearnKongfu"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        width: 92; height: 100
        transformOrigin: Item.Bottom
        countsAsInterface: false

        Picture { objectName: "Img_Kongfu"; sprite: "Guest_Bubble" }
        Picture { objectName: "Img_WantKongfu"; x: 12; y: 10; width: 68; height: 68 }
    }
}
