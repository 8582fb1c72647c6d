import QtQuick

// Light lettering on a dark patch that follows its size, to be read over a busy picture.
Label {
    id: tag
    property int margin: 6

    color: Theme.paper

    Rectangle {
        z: -1
        visible: tag.text !== ""
        anchors { fill: parent; leftMargin: -tag.margin; rightMargin: -tag.margin; topMargin: -1; bottomMargin: -1 }
        radius: 8
        color: Theme.ink
        opacity: 0.88
    }
}
