import QtQuick

Item {
    Backdrop {}
    Sheet {
        Item { objectName: "Entries" }
    }
}
