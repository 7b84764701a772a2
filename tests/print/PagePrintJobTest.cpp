// SPDX-License-Identifier: GPL-2.0-or-later
#include <QTransform>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "QtPrinting.h"
#include "RecordingPrinterSurface.h"
#include "TestPictures.h"
#include "core/layout/PrintFormat.h"
#include "core/layout/SlotTable.h"
#include "print/PagePrintJob.h"

namespace {

using namespace PrintFormat;
using Call = RecordingPrinterSurface::Call;
using Kind = Call::Kind;

// The preview page in twips; 2121 ÷ 3000 is about 0.707, the 21 : 29.7 proportion that onSheet
// scales the layout centimetres by.
constexpr double kP1W = 2121;
constexpr double kP1H = 3000;
// Allowed difference in twips when a rectangle or line end is compared with its expected value.
constexpr double kTolerance = 0.01;
// Length of each cut-mark stroke: 0.3 cm is 0.3 × 1440 ÷ 2.54 ≈ 170.08 twips, so a frame ending at
// 20 cm has marks reaching 20.3 cm.
constexpr double kMark = 0.3 * 1440 / 2.54;

// Which of a slot's two pictures a draw call used: the picture as loaded or its turned copy.
enum class Copy { Loaded, Turned };

// A page composed slot by slot, arranged as the main window arranges it, with the frames as
// a 2121 × 3000 twips page preview holds them.
class PagePrintJobTest : public ::testing::Test {
protected:
    // A picture of 288 × 192 pixels (7620 × 5080 himetric, 3 : 2) and its turned copy.
    void fill(int k, int format, std::uint8_t keepAspect = 0, std::uint8_t cutMarks = 0, std::uint8_t rotate = 0)
    {
        // The loaded and turned copies come from two separate images, so copyOf can tell them
        // apart by their cache keys.
        table.takePicture(k, QStringLiteral("/bilder/%1.jpg").arg(k), solid(QSize(288, 192)), solid(QSize(192, 288)));
        // Options in the order keep aspect, cut marks, rotate, then a format set holding only the
        // given format.
        table.setOptions(k, {keepAspect, cutMarks, rotate, SlotOptions::onlyFormat(format)});
    }
    const ImageSlot& slot(int k) const { return table.slot(k); }
    // Slot k's options changed by `change`, as the user changes them.
    template <typename Change> void changeOptions(int k, Change change)
    {
        // Reading the current options and writing them back changed keeps every option the change
        // does not touch.
        SlotOptions options = table.slot(k).options();
        change(options);
        table.setOptions(k, options);
    }

    void arrange()
    {
        // The order matters: slots without room are dropped from the table using the new
        // arrangement, and only then are the preview frames worked out from that arrangement.
        arrangement = arrangePage(table.arrangementInputs());
        table.dropFromPage(arrangement);
        frames = PreviewFrames::fromArrangement(arrangement, kP1W, kP1H);
    }

    // Prints the page; the calls made before each event pass are counted in eventPasses.
    std::vector<Call> print()
    {
        // Clearing both records first lets a second print, as in
        // printing_twice_gives_the_same_calls, hold only its own calls.
        surface.clear();
        eventPasses.clear();
        // The callback stores how many surface calls came before each event pass; after
        // SetOrientation and one picture it stores 1 and then 2.
        PagePrintJob job(surface, dialogs, table, arrangement, frames,
                         [this] { eventPasses.push_back(surface.calls().size()); });
        // On failure the job writes the printer's message into error, which
        // a_failed_job_hands_on_the_printer_message checks.
        succeeded = job.PrintPage(&error);
        return surface.calls();
    }

    std::vector<Call> pictures() const { return surface.calls(Kind::DrawPicture); }

    Copy copyOf(const Call& call, int k) const
    {
        // A match on neither copy fails the test through EXPECT_EQ but still returns Turned, so
        // the caller's own check reports as well.
        if (call.image.cacheKey() == table.picture(k)->image.cacheKey())
            return Copy::Loaded;
        EXPECT_EQ(call.image.cacheKey(), table.turnedPicture(k)->image.cacheKey()) << "neither copy of slot " << k;
        return Copy::Turned;
    }

    // A rectangle of the page in centimetres on the recording sheet.
    QRectF onSheet(double left, double top, double width, double height)
    {
        // The layout measures 21 cm across and 29.7 cm down on any sheet, so each axis gets its
        // own scale: on a letter sheet 1 cm is 12240 ÷ 21 ≈ 582.86 twips across but 15840 ÷ 29.7 ≈
        // 533.33 down.
        const double across = surface.pageWidth() / 21.0;
        const double down = surface.pageHeight() / 29.7;
        return {left * across, top * down, width * across, height * down};
    }

    static Picture solid(QSize size)
    {
        // A single-colour picture of the given size, used where only the size and identity of the
        // drawn copy matter.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        return Picture::fromImage(image);
    }

    SlotTable table;
    Arrangement arrangement;
    PreviewFrames frames;
    RecordingPrinterSurface surface;
    FakeDialogs dialogs;
    // Call counts at each event pass, and the result and message of the last PrintPage.
    std::vector<std::size_t> eventPasses;
    bool succeeded = false;
    QString error;
};

// Each edge is compared on its own so that a failure names the side that is off.
void expectNear(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), kTolerance) << "left";
    EXPECT_NEAR(actual.top(), expected.top(), kTolerance) << "top";
    EXPECT_NEAR(actual.width(), expected.width(), kTolerance) << "width";
    EXPECT_NEAR(actual.height(), expected.height(), kTolerance) << "height";
}

void expectMarksAround(const std::vector<Call>& lines, std::size_t first, const QRectF& frame)
{
    // Stops the test before indexing past the recorded lines when fewer than eight follow first.
    ASSERT_GE(lines.size(), first + 8);
    // Eight strokes per frame, two at each corner going clockwise from top left; at each corner
    // one stroke is vertical and one horizontal, each starting on the corner and pointing away
    // from the frame by kMark, for example up and then left at the top left.
    const QPointF corners[8] = {frame.topLeft(),     frame.topLeft(),     frame.topRight(),   frame.topRight(),
                                frame.bottomRight(), frame.bottomRight(), frame.bottomLeft(), frame.bottomLeft()};
    const QPointF outward[8]
        = {{0, -kMark}, {-kMark, 0}, {0, -kMark}, {kMark, 0}, {0, kMark}, {kMark, 0}, {0, kMark}, {-kMark, 0}};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const Call& line = lines[first + i];
        EXPECT_NEAR(line.line.x1(), corners[i].x(), kTolerance);
        EXPECT_NEAR(line.line.y1(), corners[i].y(), kTolerance);
        EXPECT_NEAR(line.line.x2(), corners[i].x() + outward[i].x(), kTolerance);
        EXPECT_NEAR(line.line.y2(), corners[i].y() + outward[i].y(), kTolerance);
        // Every mark must carry colour 0 and flags 4 exactly as the surface records them.
        EXPECT_EQ(line.colour, 0);
        EXPECT_EQ(line.flags, 4);
    }
}

// Reduces the calls to their kinds so that the order of calls can be compared as a whole.
std::vector<Kind> kindsOf(const std::vector<Call>& calls)
{
    std::vector<Kind> kinds;
    for (const Call& call : calls)
        kinds.push_back(call.kind);
    return kinds;
}

TEST_F(PagePrintJobTest, two_slots_with_cut_marks_print_both_pictures_then_both_sets_of_marks)
{
    // Keep aspect off and cut marks on for both slots.
    fill(1, k9x9, 0, 1);
    fill(2, k9x13, 0, 1);
    arrange();
    const std::vector<Call> calls = print();

    // All pictures are drawn before any cut mark: orientation, two pictures, eight lines for each
    // frame, then the end of the document.
    std::vector<Kind> expected{Kind::SetOrientation, Kind::DrawPicture, Kind::DrawPicture};
    expected.insert(expected.end(), 16, Kind::DrawLine);
    expected.push_back(Kind::EndDocument);
    EXPECT_EQ(kindsOf(calls), expected);
    EXPECT_EQ(calls[0].value, PrinterSurface::Portrait);
    // The passes come after the orientation call and after the first picture, that is, before each
    // picture is drawn.
    EXPECT_EQ(eventPasses, (std::vector<std::size_t>{1, 2})) << "one event pass before each picture";
    EXPECT_TRUE(succeeded);

    // The 9 × 9 stands at (1, 1) cm and the 9 × 13 beside it at (11, 1) cm.
    expectNear(calls[1].rect, onSheet(1, 1, 9, 9));
    expectNear(calls[2].rect, onSheet(11, 1, 9, 13));
    const std::vector<Call> lines = surface.calls(Kind::DrawLine);
    expectMarksAround(lines, 0, onSheet(1, 1, 9, 9));
    expectMarksAround(lines, 8, onSheet(11, 1, 9, 13));
}

// One case: the slots' formats, the slot looked at, the rotate option given to that slot alone,
// and the copy it should be drawn with.
struct CopyCase {
    std::string name;
    std::vector<int> formats; // slots 1, 2, … in order
    int slot;                 // the slot whose copy is looked at
    std::uint8_t rotate;
    Copy expected;
};

// Names the case in failure output instead of dumping its bytes.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyChoice : public PagePrintJobTest, public ::testing::WithParamInterface<CopyCase> { };

TEST_P(CopyChoice, follows_the_drawing_group_of_the_arranged_page_and_the_rotate_option)
{
    const CopyCase& c = GetParam();
    // Slot i + 1 gets formats[i], so the vector's order is the slot order.
    for (std::size_t i = 0; i < c.formats.size(); ++i)
        fill(int(i) + 1, c.formats[i]);
    changeOptions(c.slot, [&](SlotOptions& o) { o.rotate = c.rotate; });
    arrange();
    print();
    const std::vector<Call> drawn = pictures();
    // Every filled slot must be drawn, and in slot order, so that drawn[slot − 1] is the slot
    // looked at.
    ASSERT_EQ(drawn.size(), c.formats.size());
    EXPECT_EQ(copyOf(drawn[std::size_t(c.slot - 1)], c.slot), c.expected);
}

// Rotate on always draws the other copy than rotate off would: an upright 9 × 13 takes the turned
// 2 : 3 copy, while across formats take the loaded one; a 7 × 10 lies across in slots 1 and 2
// beside two 10 × 15, but stands upright in slot 2 without a slot 3 and in slot 4 after three 9 ×
// 9.
INSTANTIATE_TEST_SUITE_P(
    Groups, CopyChoice,
    ::testing::Values(CopyCase{"upright_9x13", {k9x13}, 1, 0, Copy::Turned},
                      CopyCase{"upright_9x13_rotated", {k9x13}, 1, 1, Copy::Loaded},
                      CopyCase{"across_10x15", {k10x15}, 1, 0, Copy::Loaded},
                      CopyCase{"across_13x13_rotated", {k13x13}, 1, 1, Copy::Turned},
                      CopyCase{"x1_7x10_in_slot_1_lies_across", {k7x10, k10x15, k10x15}, 1, 0, Copy::Loaded},
                      CopyCase{"x1_7x10_in_slot_1_rotated", {k7x10, k10x15, k10x15}, 1, 1, Copy::Turned},
                      CopyCase{"x2_7x10_in_slot_2_lies_across", {k10x15, k7x10, k10x15}, 2, 0, Copy::Loaded},
                      CopyCase{"7x10_in_slot_2_without_slot_3_stands_upright", {k10x15, k7x10}, 2, 0, Copy::Turned},
                      CopyCase{"7x10_in_slot_4_stands_upright", {k9x9, k9x9, k9x9, k7x10}, 4, 0, Copy::Turned}),
    [](const auto& info) { return info.param.name; });

TEST_F(PagePrintJobTest, a_3_2_photo_in_a_9x13_frame_keeps_its_proportions_both_ways)
{
    // With keep aspect on, the turned 2 : 3 copy is as wide as two thirds of the frame's height,
    // and the loaded 3 : 2 copy as high as two thirds of its width.
    const QRectF frame = onSheet(1, 1, 9, 13);
    const double fullHeightWidth = frame.height() * 2 / 3;
    const double fullWidthHeight = frame.width() * 2 / 3;
    const struct {
        const char* name;
        std::uint8_t rotate;
        Copy copy;
        QRectF expected;
    } rows[] = {
        // Turned upright (2 : 3), narrower than 9 : 13: the frame's full height, white bands beside.
        {"turned copy",
         0,
         Copy::Turned,
         {frame.center().x() - fullHeightWidth / 2, frame.top(), fullHeightWidth, frame.height()}},
        // As loaded (3 : 2): the frame's full width, white bands above and below.
        {"loaded copy",
         1,
         Copy::Loaded,
         {frame.left(), frame.center().y() - fullWidthHeight / 2, frame.width(), fullWidthHeight}},
    };
    // Each row fills slot 1 again, replacing the previous row's picture and options before
    // arranging.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Keep aspect on, cut marks off, rotate as the row gives it.
        fill(1, k9x13, 1, 0, row.rotate);
        arrange();
        print();
        const std::vector<Call> drawn = pictures();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(copyOf(drawn[0], 1), row.copy);
        expectNear(drawn[0].rect, row.expected);
    }
}

// A 3 : 2 photo of four quadrants filling an upright 9 x 13 frame, shown from its right edge.
TEST_F(PagePrintJobTest, a_filled_frame_prints_the_part_the_preview_shows_over_the_whole_frame)
{
    using namespace TestPictures;
    const QImage photo = quadrants(QSize(288, 192));
    // The pixel counts follow from the 9 : 13 frame: the loaded copy keeps its 192 rows and 192 ×
    // 9 ÷ 13 ≈ 133 columns, the turned copy keeps its 192 columns and 192 × 13 ÷ 9 ≈ 277 rows.
    const struct {
        const char* name;
        std::uint8_t rotate;
        QSize expectedPixels;
        QColor topLeft; // of the part drawn
        QColor bottomRight;
    } rows[] = {
        // As loaded: overhanging across; the right part holds the right quadrants only.
        {"loaded copy", 1, {133, 192}, kTopRight, kBottomRight},
        // Turned: overhanging down; the photo's right edge is the turned copy's top.
        {"turned copy", 0, {192, 277}, kTopRight, kBottomLeft},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The turned copy is the photo rotated by −90 degrees, which puts the photo's right edge
        // at the copy's top.
        table.takePicture(1, QStringLiteral("/bilder/1.jpg"), Picture::fromImage(photo),
                          Picture::fromImage(photo.transformed(QTransform().rotate(-90))));
        // Unlike fill(), this sets a fifth option value of 1, which together with the crop offset
        // below gives the filled frame the test's comment describes.
        table.setOptions(1, {0, 0, row.rotate, SlotOptions::onlyFormat(k9x13), 1});
        // The crop offset (1, 0) is what shows the photo from its right edge.
        table.setCropOffset(1, QPointF(1, 0));
        arrange();
        print();
        const std::vector<Call> drawn = pictures();
        ASSERT_EQ(drawn.size(), 1u);
        // The part is stretched over the whole frame, with no white bands.
        expectNear(drawn[0].rect, onSheet(1, 1, 9, 13));
        EXPECT_EQ(drawn[0].image.size(), row.expectedPixels);
        // Pixels one step in from the corners are checked, with no colour tolerance, to see which
        // quadrant each corner of the drawn part comes from.
        EXPECT_TRUE(colourNear(drawn[0].image.pixelColor(1, 1), row.topLeft, 0));
        const QImage& part = drawn[0].image;
        EXPECT_TRUE(colourNear(part.pixelColor(part.width() - 2, part.height() - 2), row.bottomRight, 0));
    }
}

TEST_F(PagePrintJobTest, x1_prints_the_7x10_across_the_bottom_band)
{
    // A 7 × 10 in slot 1 beside two 10 × 15: the layout puts it across the bottom band.
    fill(1, k7x10);
    fill(2, k10x15);
    fill(3, k10x15);
    fill(4, k9x9); // dropped by the arrangement
    arrange();
    print();
    const std::vector<Call> drawn = pictures();
    ASSERT_EQ(drawn.size(), 3u);
    // Slot 1 is drawn first, although it stands below the other two pictures.
    expectNear(drawn[0].rect, onSheet(1.5, 21.5, 10, 7));
    expectNear(drawn[1].rect, onSheet(1.5, 1, 15, 10));
    expectNear(drawn[2].rect, onSheet(1.5, 11.5, 15, 10));
}

TEST_F(PagePrintJobTest, 7x10_in_slot_2_stands_upright_once_slot_3_was_dropped_with_its_flag_still_set)
{
    fill(1, k10x15);
    fill(2, k10x15);
    fill(3, k10x15);
    arrange(); // 10x15 three times: slot 3 has no room and is dropped
    // Dropping empties the source but keeps the chosen format set.
    ASSERT_TRUE(slot(3).source.isEmpty());
    ASSERT_EQ(slot(3).chosenFormat(), k10x15);

    // Slot 2 becomes a 7 × 10 while slot 3, still without a source, gets cut marks.
    changeOptions(2, [](SlotOptions& o) { o.formats = SlotOptions::onlyFormat(k7x10); });
    changeOptions(3, [](SlotOptions& o) { o.cutMarks = 1; });
    arrange();
    print();
    const std::vector<Call> drawn = pictures();
    ASSERT_EQ(drawn.size(), 2u) << "the dropped slot prints nothing";
    EXPECT_EQ(copyOf(drawn[1], 2), Copy::Turned);
    // Upright at (1.5, 15) cm, 7 cm wide and 10 cm high.
    expectNear(drawn[1].rect, onSheet(1.5, 15, 7, 10));
    EXPECT_TRUE(surface.calls(Kind::DrawLine).empty()) << "nor cut marks";
}

TEST_F(PagePrintJobTest, cut_marks_need_a_picture_and_a_place_on_the_page)
{
    const struct {
        const char* name;
        bool emptySource;
        bool noFormat;
        std::size_t pictures;
        std::size_t lines;
    } rows[] = {
        {"picture, format and marks", false, false, 2, 16},
        {"marks but an empty source", true, false, 1, 8},
        {"marks and a picture but no format", false, true, 1, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh table per row, so a dropped source or empty format set never carries over to the
        // next row.
        table = SlotTable{};
        fill(1, k9x9, 0, 1);
        fill(2, k9x9, 0, 1);
        if (row.emptySource) {
            // Dropped from an earlier page: the slot keeps its picture and options, not its source.
            Arrangement dropped;
            // An arrangement that marks only slot 2 as dropped empties that slot's source and
            // leaves slot 1 alone.
            dropped.slot(2).outcome = SlotOutcome::Dropped;
            table.dropFromPage(dropped);
        }
        if (row.noFormat)
            changeOptions(2, [](SlotOptions& o) { o.formats = {}; });
        arrange();
        print();
        // Either case costs slot 2 its picture and its eight marks.
        EXPECT_EQ(pictures().size(), row.pictures);
        EXPECT_EQ(surface.calls(Kind::DrawLine).size(), row.lines);
    }
}

TEST_F(PagePrintJobTest, a_frameless_slot_gets_no_cut_marks_at_the_page_corner)
{
    fill(1, k9x9);
    fill(2, k9x9);
    fill(3, k9x9);
    // Cut marks are asked for on a slot that the arrangement will leave frameless.
    fill(4, k10x15, 0, 1); // no room left beside three small pictures: frameless
    arrange();
    ASSERT_EQ(arrangement.slot(4).outcome, SlotOutcome::Frameless);
    print();
    EXPECT_EQ(pictures().size(), 4u) << "its picture goes into an empty rectangle";
    // The frameless picture is drawn into an empty rectangle and gets no marks at all, although
    // its cut-mark option is on.
    EXPECT_TRUE(pictures()[3].rect.isEmpty());
    EXPECT_TRUE(surface.calls(Kind::DrawLine).empty());
}

TEST_F(PagePrintJobTest, on_a_letter_page_the_layout_is_stretched_to_the_full_sheet)
{
    // A letter-sized recording sheet, 12240 × 15840 twips.
    surface = RecordingPrinterSurface(12240, 15840);
    fill(1, k10x15, 0, 1);
    arrange();
    print();
    const std::vector<Call> drawn = pictures();
    ASSERT_EQ(drawn.size(), 1u);
    // 1.5 cm across the letter sheet are 1.5 × 12240 ÷ 21 twips, 1 cm down 15840 ÷ 29.7.
    expectNear(drawn[0].rect, onSheet(1.5, 1, 15, 10));
    // The marks follow the stretched rectangle, not the A4 proportions.
    expectMarksAround(surface.calls(Kind::DrawLine), 0, drawn[0].rect);
}

TEST_F(PagePrintJobTest, printing_twice_gives_the_same_calls)
{
    // A mix of keep aspect, cut marks, rotate and a 7 × 10 exercises most of the paths in one
    // page.
    fill(1, k9x13, 1, 1);
    fill(2, k10x10, 0, 1, 1);
    fill(3, k7x10);
    fill(4, k10x13, 1);
    arrange();
    const std::vector<Call> first = print();
    const std::vector<Call> second = print();
    // Calls are compared field by field, images by cache key, so a second print must reuse the
    // same copies.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].kind, second[i].kind);
        EXPECT_EQ(first[i].value, second[i].value);
        EXPECT_EQ(first[i].image.cacheKey(), second[i].image.cacheKey());
        EXPECT_EQ(first[i].rect, second[i].rect);
        EXPECT_EQ(first[i].line, second[i].line);
    }
}

TEST_F(PagePrintJobTest, on_a_printer_with_margins_the_page_counts_from_the_sheets_edge_after_asking_about_cuts)
{
    // The upright sheet's unprintable margins: 4 mm left, 3 mm top, 8 mm right, 6 mm bottom.
    const double mm = 1440 / 25.4;
    surface.setUprightMargins(QMarginsF(4 * mm, 3 * mm, 8 * mm, 6 * mm));
    fill(1, k9x9, 0, 1);
    fill(2, k9x13, 0, 1); // its right edge at 20 cm, its marks to 20.3 cm: 1 mm into the margin
    arrange();
    const QString question
        = QStringLiteral("Der Drucker kann nicht bis an den Rand des Blattes drucken. Abgeschnitten würden:\n\n"
                         "Schneidmarken von Bild Nr. 2: rechts 1,0 mm\n\nTrotzdem drucken?");

    // Answering No records only the orientation call and still counts as success, because
    // declining is not an error.
    dialogs.queueAnswer(Dialogs::Answer::No);
    print();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0],
              (FakeDialogs::Message{Dialogs::Icon::Question, QStringLiteral("Druckbereich"), question,
                                    Dialogs::Buttons::YesNo}));
    EXPECT_EQ(kindsOf(surface.calls()), std::vector<Kind>{Kind::SetOrientation}) << "Nein prints nothing";
    EXPECT_TRUE(succeeded);

    // Yes prints everything, shifted by the printable area's corner.
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    print();
    ASSERT_EQ(pictures().size(), 2u);
    // The surface counts from the printable area's corner, 4 mm and 3 mm in from the sheet's.
    const QPointF corner(4 * mm, 3 * mm);
    expectNear(pictures()[0].rect, onSheet(1, 1, 9, 9).translated(-corner));
    expectNear(pictures()[1].rect, onSheet(11, 1, 9, 13).translated(-corner));
    const std::vector<Call> lines = surface.calls(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 16u);
    // The lines are shifted by the same corner as the pictures.
    EXPECT_NEAR(lines[0].line.x1(), onSheet(1, 1, 9, 9).left() - corner.x(), kTolerance);
    EXPECT_NEAR(lines[0].line.y1(), onSheet(1, 1, 9, 9).top() - corner.y(), kTolerance);
}

TEST_F(PagePrintJobTest, a_failed_job_hands_on_the_printer_message)
{
    fill(1, k9x9);
    arrange();
    // The message given to failJobs must reach error unchanged.
    surface.failJobs(QStringLiteral("Der Druck konnte nicht gestartet werden: Es ist kein Drucker eingerichtet."));
    print();
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, "Der Druck konnte nicht gestartet werden: Es ist kein Drucker eingerichtet.");
}

} // namespace
