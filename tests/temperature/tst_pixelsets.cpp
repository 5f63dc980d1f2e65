// The rules that turn shapes into pixels: their order, their edges, the
// float rounding of lines, and the clipping to the frame.

#include "pixelsets.h"

#include <QtTest>

using namespace temperature_namespace;

namespace {

using Points = QVector<QPoint>;

// Reinterprets an int as unsigned, so -3 becomes 4294967293. The clipping rows below show that the
// pixel rules read such a field back as negative.
uint32_t u(int v)
{
    return uint32_t(v);
}

} // namespace

class TstPixelsets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The line rule reports every set on the debug output.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    // Every row uses a 12 x 10 frame. The end with the larger x is left out of flat lines, and the
    // end with the larger y is left out of steep ones.
    void line_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::addColumn<Points>("expected");
        // Slope 2/4 = 0.5. The rows come out as 0, 0.5, 1 and 1.5, which truncate to 0, 0, 1 and
        // 1.
        QTest::newRow("flat, larger x left out")
            << 0 << 0 << 4 << 2 << Points { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } };
        QTest::newRow("vertical") << 3 << 1 << 3 << 4 << Points { { 3, 1 }, { 3, 2 }, { 3, 3 } };
        QTest::newRow("single point") << 5 << 5 << 5 << 5 << Points { { 5, 5 } };
        // The walk starts from the left end (3, 8) with slope -3/7. At x = 4 it gives 7.57 and at
        // x = 5 it gives 7.14, both truncating to 7.
        QTest::newRow("right to left")
            << 10 << 5 << 3 << 8
            << Points { { 3, 8 }, { 4, 7 }, { 5, 7 }, { 6, 6 }, { 7, 6 }, { 8, 5 }, { 9, 5 } };
        // y = x * 2/3 truncated toward zero: 0, 0.67, 1.33.
        QTest::newRow("truncated rows") << 0 << 0 << 3 << 2 << Points { { 0, 0 }, { 1, 0 }, { 2, 1 } };
        // |dx| equal to |dy| counts as flat, so the x rule drops (3, 3).
        QTest::newRow("diagonal is flat") << 0 << 0 << 3 << 3 << Points { { 0, 0 }, { 1, 1 }, { 2, 2 } };
        // x = 2 + y/4 gives 2, 2.25, 2.5 and 2.75, all of which truncate to column 2.
        QTest::newRow("steep, larger y left out")
            << 2 << 0 << 3 << 4 << Points { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 } };
        // x = y * -1/2 + 4 gives 4, 3.5, 3; the end (2, 4) is left out.
        QTest::newRow("steep falling")
            << 4 << 0 << 2 << 4 << Points { { 4, 0 }, { 3, 1 }, { 3, 2 }, { 2, 3 } };
        QTest::newRow("horizontal") << 1 << 3 << 4 << 3 << Points { { 1, 3 }, { 2, 3 }, { 3, 3 } };
        // Clipped to the 12 x 10 frame.
        QTest::newRow("starts left of the frame") << -3 << 2 << 2 << 2 << Points { { 0, 2 }, { 1, 2 } };
        // Columns stop at 11, one less than the frame width.
        QTest::newRow("leaves at the right")
            << 9 << 1 << 20 << 1 << Points { { 9, 1 }, { 10, 1 }, { 11, 1 } };
        QTest::newRow("leaves at the bottom") << 2 << 7 << 3 << 30 << Points { { 2, 7 }, { 2, 8 }, { 2, 9 } };
        QTest::newRow("above the frame") << 0 << -5 << 8 << -1 << Points {};
        // A single point at x = 12, the frame width, is clipped like any other pixel.
        QTest::newRow("point outside") << 12 << 3 << 12 << 3 << Points {};
        // y = -1 is outside; -0.5 truncates toward zero into row 0.
        QTest::newRow("just above row 0") << 0 << -1 << 2 << 0 << Points { { 1, 0 } };
    }
    void line()
    {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        QFETCH(Points, expected);
        // u() carries the negative test coordinates through the unsigned fields of temp_line_t.
        QCOMPARE(line_pixels(temp_line_t { u(x1), u(y1), u(x2), u(y2) }, 12, 10), expected);
    }

    // The ends lie 4e9 apart, more than int32 can span, yet the result is exactly the 256 frame
    // columns of row 5.
    void huge_line_stays_in_the_frame()
    {
        // u(-2000000000) and 2000000000u are different bit patterns. The first is read as a far
        // negative x.
        const pixel_set_t set = line_pixels(temp_line_t { u(-2000000000), 5, 2000000000u, 5 }, 256, 192);
        QCOMPARE(set.size(), 256);
        QCOMPARE(set.first(), QPoint(0, 5));
        QCOMPARE(set.last(), QPoint(255, 5));
    }

    // Rectangles are half-open: columns x1 up to x2 - 1 and rows y1 up to y2 - 1. The pixels are
    // listed column by column.
    void rect_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::addColumn<Points>("expected");
        // The corners (4, 5) and (2, 3) become columns 2 to 3 and rows 3 to 4.
        QTest::newRow("corners in any order, column by column")
            << 4 << 5 << 2 << 3 << Points { { 2, 3 }, { 2, 4 }, { 3, 3 }, { 3, 4 } };
        // Equal x leaves no column, so the set is empty. Equal y does the same for rows.
        QTest::newRow("zero width") << 3 << 1 << 3 << 6 << Points {};
        QTest::newRow("zero height") << 1 << 2 << 6 << 2 << Points {};
        // (7, 8) to (8, 9) keeps only (7, 8), because the far column and far row are excluded.
        QTest::newRow("one pixel") << 7 << 8 << 8 << 9 << Points { { 7, 8 } };
        QTest::newRow("over the left top corner") << -2 << -3 << 2 << 1 << Points { { 0, 0 }, { 1, 0 } };
        QTest::newRow("over the right bottom corner")
            << 10 << 8 << 40 << 30 << Points { { 10, 8 }, { 10, 9 }, { 11, 8 }, { 11, 9 } };
        QTest::newRow("wholly outside") << 12 << 0 << 20 << 5 << Points {};
        // Rows -9 to -1 lie above the frame, and row 0 is the excluded far edge.
        QTest::newRow("wholly above") << 0 << -9 << 5 << 0 << Points {};
    }
    void rect()
    {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        QFETCH(Points, expected);
        QCOMPARE(rect_pixels(temp_rect_t { u(x1), u(y1), u(x2), u(y2) }, 12, 10), expected);
    }

    // A rectangle exactly the frame's size yields all 3 x 2 pixels, so x2 = width still keeps
    // column 2.
    void whole_frame()
    {
        const pixel_set_t set = rect_pixels(temp_rect_t { 0, 0, 3, 2 }, 3, 2);
        QCOMPARE(set, (Points { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 } }));
    }

    // Discs are listed row by row, left to right, and never include column 0 or row 0.
    void disc_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("r");
        QTest::addColumn<Points>("expected");
        QTest::newRow("radius 1, row by row")
            << 10 << 5 << 1 << Points { { 10, 4 }, { 9, 5 }, { 10, 5 }, { 11, 5 }, { 10, 6 } };
        QTest::newRow("radius 0") << 4 << 4 << 0 << Points { { 4, 4 } };
        QTest::newRow("radius 0 in column 0") << 0 << 4 << 0 << Points {};
        QTest::newRow("radius 0 in row 0") << 4 << 0 << 0 << Points {};
        // Of the radius-1 cross around (1, 1), (1, 0) and (0, 1) fall in row 0 and column 0 and
        // are dropped.
        QTest::newRow("column 0 and row 0 never belong")
            << 1 << 1 << 1 << Points { { 1, 1 }, { 2, 1 }, { 1, 2 } };
        // (12, 9) and (11, 10) lie outside the 12 x 10 frame.
        QTest::newRow("clipped at the right bottom")
            << 11 << 9 << 1 << Points { { 11, 8 }, { 10, 9 }, { 11, 9 } };
        // sqrt(4 - 1) = 1.73 truncates to a half-width of 1.
        QTest::newRow("radius 2") << 5 << 5 << 2
                                  << Points { { 5, 3 }, { 4, 4 }, { 5, 4 }, { 6, 4 }, { 3, 5 }, { 4, 5 },
                                         { 5, 5 }, { 6, 5 }, { 7, 5 }, { 4, 6 }, { 5, 6 }, { 6, 6 },
                                         { 5, 7 } };
        QTest::newRow("negative radius") << 5 << 5 << -2 << Points {};
        QTest::newRow("wholly outside") << 30 << 5 << 3 << Points {};
        // Row 5 spans x from -3 to 1, but only x = 1 survives. Rows 4 and 6 span x from -2 to 0
        // and lose everything, column 0 included.
        QTest::newRow("centre outside, edge inside") << -1 << 5 << 2 << Points { { 1, 5 } };
    }
    void disc()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, r);
        QFETCH(Points, expected);
        QCOMPARE(arc_pixels(temp_arc_t { cx, cy, r }, 12, 10), expected);
    }

    // The same cross as in the 12 x 10 frame, away from the edges of a 256 x 192 frame.
    void disc_in_a_camera_frame()
    {
        QCOMPARE(arc_pixels(temp_arc_t { 10, 10, 1 }, 256, 192),
            (Points { { 10, 9 }, { 9, 10 }, { 10, 10 }, { 11, 10 }, { 10, 11 } }));
    }

    void huge_disc_covers_the_frame_once()
    {
        // r * r overflows 32 bits here; the set is still the frame less
        // column 0 and row 0, each pixel once.
        const pixel_set_t set = arc_pixels(temp_arc_t { 128, 96, 2000000000 }, 256, 192);
        // 255 * 191 = 48705 pixels: columns 1 to 255 and rows 1 to 191, in row order.
        QCOMPARE(set.size(), 255 * 191);
        QCOMPARE(set.first(), QPoint(1, 1));
        QCOMPARE(set.last(), QPoint(255, 191));
    }

    // A point keeps (0, 0), unlike a disc. Any coordinate equal to the width or height, or
    // negative, gives nothing.
    void point()
    {
        QCOMPARE(point_pixels(QPoint(3, 4), 12, 10), (Points { { 3, 4 } }));
        QCOMPARE(point_pixels(QPoint(0, 0), 12, 10), (Points { { 0, 0 } }));
        QCOMPARE(point_pixels(QPoint(12, 4), 12, 10), Points {});
        QCOMPARE(point_pixels(QPoint(-1, 4), 12, 10), Points {});
        QCOMPARE(point_pixels(QPoint(3, 10), 12, 10), Points {});
        // With a zero-sized frame no pixel can be inside.
        QCOMPARE(point_pixels(QPoint(0, 0), 0, 0), Points {});
    }
};

QTEST_GUILESS_MAIN(TstPixelsets)
#include "tst_pixelsets.moc"
