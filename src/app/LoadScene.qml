import QtQuick

// The start scene. Both of its nodes live on in the hall.
Item {
    Item {
        objectName: "Canvas"
        anchors.fill: parent
        Item { objectName: "TopUI"; anchors.fill: parent }
    }
    Item { objectName: "Pool"; visible: false }
}
