import QtQuick

// A mark that the code moves, one that hangs on to its right edge, and one that stands where its own
// numbers say.
Item {
    width: 300; height: 200
    Item { id: mover; objectName: "Mover"; width: 20; height: 20 }
    Item { objectName: "Follower"; anchors.left: mover.right; anchors.top: mover.top; width: 10; height: 10 }
    Item { objectName: "Still"; x: 50; y: 30; width: 10; height: 10 }
}
