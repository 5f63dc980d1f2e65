import QtQuick 2.15

// The album: snapshots and recordings of the album folder grouped by day.
// Its page replaces the body.
Rectangle {
    id: photo_album

    // The album folder as a "file:///" URL.
    property string albumPath: ""

    objectName: "photo_album"
    color: "#545454"
}
