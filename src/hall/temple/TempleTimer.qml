import QtQuick

// The bar under a plot or a vat, with the time that is left written on it.
Bar {
    property alias textName: time.objectName

    height: 30

    Label { id: time; anchors.fill: parent; size: 22; centred: true; outlined: true }
}
