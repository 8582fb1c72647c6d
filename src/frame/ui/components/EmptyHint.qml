import QtQuick

// Says why a list is empty. The code shows it.
Paragraph {
    visible: false
    anchors.centerIn: parent
    width: parent.width - 80
    centred: true
    color: Theme.faded
}
