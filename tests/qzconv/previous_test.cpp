// The pieces of a rerun on their own: earlier rows read back from their
// JSON text as written, and what a rerun does with an output that stands.

#include <gtest/gtest.h>

#include "qzconv/previous.h"

namespace {

struct stat statusAt(int64_t size, int64_t seconds)
{
    struct stat st {};
    st.st_mode = S_IFREG | 0644;
    st.st_size = size;
    st.st_mtim.tv_sec = seconds;
    return st;
}

}  // namespace

TEST(Previous, MembersOfAnObjectAsWritten)
{
    auto members = qzconv::membersOf(R"( {"a":1, "b" : "x\"}" ,"c":{"d":[1,{"e":"]"}]},"f":null} )");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 4u);
    EXPECT_EQ((*members)[1].key, R"("b")");
    EXPECT_EQ((*members)[1].value, R"("x\"}")");
    EXPECT_EQ((*members)[2].value, R"({"d":[1,{"e":"]"}]})");
    EXPECT_EQ((*members)[3].value, "null");
    EXPECT_TRUE(qzconv::membersOf("{}"));
    // A name's lone surrogate, as the report writes bytes that are not UTF-8.
    EXPECT_TRUE(qzconv::membersOf(R"({"input":"caf\udce9.ws"})"));
    for (const char* cut : {R"({"a":1)", R"({"a":"x)", R"({"a":{"b":1})", R"({"a")", R"({"a":)", R"({"a":1,})",
                            R"({"a":1} x)", "", R"(["a"])", "{\"a\":\"line\nend\"}"})
        EXPECT_FALSE(qzconv::membersOf(cut)) << cut;
}

TEST(Previous, EarlierRowsByInputTheLaterReplacingTheEarlier)
{
    qzconv::EarlierRows rows;
    rows.take("{\"input\":\"a.ws\",\"status\":\"converted\",\"bytes_in\":5,\"mtime_in_ns\":7,\"words_in\":3}\n"
              "not a row\n"
              "{\"input\":\"b.ws\",\"status\":\"failed\",\"bytes_in\":0}\n");
    EXPECT_EQ(rows.dropped(), 1u);
    EXPECT_FALSE(rows.lastLineTorn());
    const qzconv::KnownRow* a = rows.find(R"("a.ws")");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->row, R"({"status":"converted","bytes_in":5,"mtime_in_ns":7,"words_in":3})");
    ASSERT_TRUE(a->recorded);
    EXPECT_EQ(a->recorded->bytes, 5u);
    EXPECT_EQ(a->recorded->mtimeNs, 7);
    // A failed row wrote no output: nothing is recorded of its input.
    ASSERT_NE(rows.find(R"("b.ws")"), nullptr);
    EXPECT_FALSE(rows.find(R"("b.ws")")->recorded);

    // A later run's rows: a's `exists` row passes on its previous one; the
    // last line is cut short.
    rows.take("{\"input\":\"a.ws\",\"status\":\"exists\",\"previous\":{\"status\":\"updated\",\"bytes_in\":6,"
              "\"mtime_in_ns\":8}}\n{\"input\":\"b.ws\",\"sta");
    EXPECT_TRUE(rows.lastLineTorn());
    EXPECT_EQ(rows.dropped(), 2u);
    a = rows.find(R"("a.ws")");
    EXPECT_EQ(a->row, R"({"status":"updated","bytes_in":6,"mtime_in_ns":8})");
    EXPECT_EQ(a->recorded->bytes, 6u);
    EXPECT_EQ(rows.find(R"("c.ws")"), nullptr);
}

TEST(Previous, WhatARerunDoesWithAnOutputThatStands)
{
    using qzconv::Recorded;
    using qzconv::Rerun;
    struct Case {
        const char* title;
        std::optional<Recorded> recorded;
        struct stat input;
        struct stat output;
        Rerun expected;
    };
    const Case cases[] = {
        {"as recorded", Recorded{10, 100'000'000'000}, statusAt(10, 100), statusAt(500, 100), Rerun::keep},
        {"another size", Recorded{11, 100'000'000'000}, statusAt(10, 100), statusAt(500, 100), Rerun::update},
        {"another time", Recorded{10, 99'000'000'000}, statusAt(10, 100), statusAt(500, 99), Rerun::update},
        {"older than recorded", Recorded{10, 101'000'000'000}, statusAt(10, 100), statusAt(500, 99), Rerun::update},
        {"changed, output edited since", Recorded{10, 99'000'000'000}, statusAt(10, 100), statusAt(500, 101),
         Rerun::keepEdited},
        {"no row, same time", std::nullopt, statusAt(10, 100), statusAt(500, 100), Rerun::keep},
        {"no row, input newer", std::nullopt, statusAt(10, 101), statusAt(500, 100), Rerun::update},
        {"no row, output newer", std::nullopt, statusAt(10, 100), statusAt(500, 101), Rerun::keep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qzconv::rerunOf(c.recorded, c.input, c.output), c.expected) << c.title;
}
