/*
 * Tests the live results' list changes, their JSON event and the gzip segments. resultChange
 * compares an old and a new result list and yields the indexes of rows to send whole, the ids
 * removed, runs of shifted places and the new count. applyChange replays that on heldList(before),
 * and the result must equal heldList(after). changeEventJson is checked against its exact text.
 * The output of deflateSegment, appended after gzipStreamHeader, must inflate to the joined texts
 * at every step.
 */
#include "lib/live/gzip_text.h"
#include "lib/live/live_json.h"
#include "lib/live/result_change.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

using namespace zephra;
using namespace zephra::live;

namespace {

// Only the id, the place and the ring vary between test rows. A different ring on the same id
// makes the row count as changed and be sent.
struct Row {
    int64_t id;
    int place;
    const char* ring = "R"; // stands for the row's content
};

// Only the clocking id, the position and the bird are filled in, so every other field is left at
// its default on both sides of a comparison.
std::vector<clocking::ResultListRow> listOf(const std::vector<Row>& rows) {
    std::vector<clocking::ResultListRow> list;
    for (const auto& row : rows) {
        clocking::ResultListRow r;
        r.clockingId = row.id;
        r.position = row.place;
        r.bird = row.ring;
        list.push_back(r);
    }
    return list;
}

// Every change of a list applied to the list before it, as the page applies it, gives the
// list after it exactly; and only the rows that are new, changed or moved are sent whole.
TEST(ResultChangeTest, RebuildsTheNewListFromTheOld) {
    // The expected place runs read as first index, last index and shift within the new list. In
    // "added on top", indexes 1 to 3 hold the old rows one place lower, which gives {1, 3, 1}. In
    // the run case, {1, 3, 1} spans the sent row at index 2 and stops at id 3 (index 4), whose
    // place 3 is unchanged.
    const struct {
        const char* name;
        std::vector<Row> before;
        std::vector<Row> after;
        std::vector<int64_t> sent;
        std::vector<int64_t> removed;
        std::vector<PlaceRun> places;
    } cases[] = {
        {"added on top",
         {{1, 1}, {2, 2}, {3, 3}},
         {{4, 1}, {1, 2}, {2, 3}, {3, 4}},
         {4},
         {},
         {{1, 3, 1}}},
        {"added in the middle",
         {{1, 1}, {2, 2}, {3, 3}},
         {{1, 1}, {4, 2}, {2, 3}, {3, 4}},
         {4},
         {},
         {{2, 3, 1}}},
        {"added at the end", {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}, {3, 3}}, {3}, {}, {}},
        {"a clocking deleted",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {{1, 1}, {3, 2}, {4, 3}},
         {},
         {2},
         {{1, 2, -1}}},
        {"a row changed in place",
         {{1, 1}, {2, 2, "A"}, {3, 3}},
         {{1, 1}, {2, 2, "B"}, {3, 3}},
         {2},
         {},
         {}},
        {"a row that moves down",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {{1, 1}, {3, 2}, {4, 3}, {2, 4}},
         {2},
         {},
         {{1, 2, -1}}},
        {"a row that moves up and changes",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4, "A"}},
         {{4, 1, "B"}, {1, 2}, {2, 3}, {3, 4}},
         {4},
         {},
         {{1, 3, 1}}},
        {"a run goes on over a row sent and stops at a row that stays",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {{5, 1}, {1, 2}, {6, 3}, {2, 3}, {3, 3}, {4, 5}},
         {5, 6},
         {},
         {{1, 3, 1}, {5, 5, 1}}},
        {"ties",
         {{1, 1}, {2, 2}, {3, 2}, {4, 4}},
         {{5, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 5}},
         {5},
         {},
         {{1, 4, 1}}},
        {"a new race", {}, {{1, 1}, {2, 2}}, {1, 2}, {}, {}},
        {"an emptied list", {{1, 1}, {2, 2}}, {}, {}, {1, 2}, {}},
        {"nothing changed", {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = listOf(c.before);
        const auto after = listOf(c.after);
        const auto change = resultChange(before, after);
        std::vector<int64_t> sent;
        // change.rows holds indexes into the new list, not ids, so they are mapped back to
        // clocking ids before the comparison.
        for (const size_t index : change.rows) {
            sent.push_back(after[index].clockingId);
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.places, c.places);
        // The count is the new list's length even when nothing is sent, as with an emptied list,
        // where it is 0.
        EXPECT_EQ(change.count, after.size());
        // The whole rebuilt list is compared, so a wrong removal or a wrong run shows here even
        // when the vectors above agree.
        const auto rebuilt = applyChange(heldList(before), change, after);
        ASSERT_TRUE(rebuilt);
        EXPECT_EQ(*rebuilt, heldList(after));
    }
}

// A change that does not fit the list it is applied to is found out, so that the whole
// list is sent instead.
TEST(ResultChangeTest, AChangeThatDoesNotFitIsRefused) {
    const auto before = listOf({{1, 1}, {2, 2}});
    const auto after = listOf({{3, 1}, {1, 2}, {2, 3}});
    const auto change = resultChange(before, after);
    // Applied to another version of the list, the count is wrong.
    EXPECT_FALSE(applyChange(heldList(listOf({{1, 1}})), change, after));
    // A run over indexes 7 to 9 reaches past the three rows of the new list, so the change is
    // refused outright.
    auto beyond = change;
    beyond.places.push_back({7, 9, 1});
    EXPECT_FALSE(applyChange(heldList(before), beyond, after));
    // A place run that is wrong leaves another list, which the check sees.
    auto wrongPlaces = change;
    // Without its run, ids 1 and 2 keep places 1 and 2. applyChange still returns a list, and only
    // the comparison with the new list shows the mismatch.
    wrongPlaces.places.clear();
    const auto rebuilt = applyChange(heldList(before), wrongPlaces, after);
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(*rebuilt, heldList(after));
}

// Before is ids 1, 2, 3 and after is ids 4, 1, 3. Id 2 is removed, and id 4 at index 0 is sent
// whole. Id 1 moves from place 1 to place 2 at index 1, so the run is [1,1,1]. Id 3 stays at place
// 3 and appears neither in rows nor in a run.
TEST(ResultChangeTest, ChangeEventJson) {
    const auto before = listOf({{1, 1}, {2, 2}, {3, 3}});
    auto after = listOf({{4, 1}, {1, 2}, {3, 3}});
    // Unset fields go out as empty texts, 0, false or null. This one set field shows how a row's
    // text is carried.
    after[0].distanceText = "300,000";
    LiveRace race;
    race.id = 9;
    race.name = "R";
    const auto json = changeEventJson(12, 11, race, after, resultChange(before, after));
    EXPECT_EQ(json, R"({"version":12,"previous":11,"race":{"id":9,"name":"R","date":"",)"
                    R"("racepoint":"","entered":0,"clocked":0,"processed":false},"count":3,)"
                    R"("removed":[2],"rows":[{"id":4,"distance_text":"300,000",)"
                    R"("velocity_text":"","place":1,"category":"","fancier":"","licence":"",)"
                    R"("club":"","ring":"R","distance_m":null,"flying_time":null,)"
                    R"("velocity":null,"index":0}],"places":[[1,1,1]]})");
}

// Adding 16 to the window bits makes zlib expect a gzip header. Z_STREAM_END is not among the
// accepted results, so the joined segments must form a stream that is never finished. The 1 MiB
// buffer must hold all output of the single call.
std::string inflateGzip(const std::string& compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        throw std::runtime_error("inflate");
    }
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    EXPECT_TRUE(result == Z_OK || result == Z_BUF_ERROR) << result;
    EXPECT_EQ(stream.avail_in, 0u); // every byte read, with no error on the way
    // total_out trims the buffer to the bytes actually written.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Segments deflated apart, each once, make one gzip stream after the header, however
// they are put together and however large each is.
TEST(GzipSegmentTest, SegmentsAfterTheHeaderInflateInOrder) {
    std::string big;
    for (int i = 0; i < 5000; ++i) {
        // The numbers scatter: for i = 2, 15838 % 10007 gives "row 5831;". The 5000 entries make
        // one segment far larger than the event texts around it.
        big += "row " + std::to_string(i * 7919 % 10007) + ";";
    }
    // The empty text checks that a segment of nothing still leaves a stream that inflates.
    const std::vector<std::string> texts = {"retry: 3000\n\n",
                                            "event: heartbeat\ndata: 15000\n\n",
                                            big,
                                            "",
                                            "id: 2\nevent: results\ndata: {}\n\n",
                                            "event: heartbeat\ndata: 15000\n\n"};
    std::string stream(gzipStreamHeader());
    std::string expected;
    for (const auto& text : texts) {
        stream += deflateSegment(text);
        expected += text;
        // Inflating after every append checks each prefix, so a segment that only decodes together
        // with a later one fails here.
        EXPECT_EQ(inflateGzip(stream), expected);
    }
    // The joined texts must shrink to under half their size, so the segments are compressed and
    // not merely stored.
    EXPECT_LT(stream.size(), expected.size() / 2);
}

} // namespace
