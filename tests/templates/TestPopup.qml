import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        Item { objectName: "Entries" }
        ScrollView { objectName: "Scroll"; y: 100; width: 600; height: 400; Item { width: 600; height: 1200 } }
    }
}
