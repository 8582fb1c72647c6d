import QtQuick

// A mark in a plain box, beside a column that lays out what it holds.
Item {
    width: 300; height: 200
    Item { objectName: "Box"; x: 20; y: 10; width: 120; height: 100
        Item { objectName: "Mark"; x: 50; y: 30; width: 10; height: 10 }
    }
    Column { objectName: "Column"; x: 160; width: 100
        Item { width: 20; height: 20 }
    }
}
