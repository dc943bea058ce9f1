// Achievements, the daily-reward calendar, the chest table and the daily quests.
#include <set>
#include <string>

#include "game/foundation/data_config.h"
#include "game/profile/catalogue_loader.h"
#include "game/profile/catalogue_parsers.h"

namespace parabola::catalogue {
namespace {

// Labels an entry by both position and id, for errors where the position alone would not show
// which id clashed.
std::string IdName(const Path& file, std::size_t i, int id) {
    return EntryName(file, i) + " (id " + std::to_string(id) + ")";
}

// Appends to `out` without clearing it, so the caller passes an empty list. When an item fails,
// those before it stay in `out`; ParseQuest's caller then drops the whole quest.
bool ParseRewardList(EntryReader& reader, const char* key, std::vector<OpenChestdata>& out,
                     std::string& error, bool baseItemsOnly) {
    const Json* list = reader.Member(key, true);
    if (!list) return false;
    if (!list->is_array()) return reader.Fail(std::string("\"") + key + "\" must be an array");
    if (list->empty()) return reader.Fail(std::string("\"") + key + "\" must not be empty");
    for (std::size_t k = 0; k < list->size(); ++k) {
        OpenChestdata item;
        // The label adds key and position to the reader's own: the second gift of a quest ends in
        // `: baseDataGift[1]`, which leads straight to the faulty item.
        const std::string where = reader.where() + ": " + key + "[" + std::to_string(k) + "]";
        if (!ReadReward((*list)[k], where, error, item, baseItemsOnly)) return false;
        out.push_back(item);
    }
    return true;
}

// Reads one quest in two stages: first the fields and the gift list, then the checks on their
// values. The id comes first so that NameId has it before other fields can fail.
bool ParseQuest(const Json& value, std::string where, std::string& error, DailyQuestData& quest) {
    EntryReader reader(value, std::move(where), error);
    if (!reader.Int("id", quest.id, true)) return false;
    reader.NameId(quest.id);
    int type = 0;
    reader.Int("dailyQuestType", type, true);
    reader.Int("amountGoal", quest.amountGoal, true);
    reader.String("missionDescription", quest.missionDescription, true);
    reader.Int("pointReward", quest.pointReward);
    // ParseRewardList hands the same error string on to ReadReward, so a field that failed above
    // has to end the parse here, before a gift's message could take its place.
    if (!reader.ok()) return false;
    // The last argument is false, so a quest may give a hero as well as coins and gems, unlike the
    // point gifts below.
    if (!ParseRewardList(reader, "baseDataGift", quest.baseDataGift, error, false)) return false;
    if (!reader.Finish()) return false;
    if (!DataConfig::HASH_ID_DAILY_QUEST.Contains(type))
        return reader.Fail("dailyQuestType " + std::to_string(type) +
                           " is not in HASH_ID_DAILY_QUEST");
    // The cast is made only after HASH_ID_DAILY_QUEST has accepted the number; an enum value made
    // from any other integer would match no known type in later code.
    quest.dailyQuestType = static_cast<DailyQuestTypeId>(type);
    // Nothing counts online duels or apple matches, so such a quest could never be finished.
    if (!IsDailyQuestTypeFed(quest.dailyQuestType))
        return reader.Fail("dailyQuestType " + std::to_string(type) +
                           " is never counted; the quest could not be finished");
    if (quest.amountGoal < 1) return reader.Fail("amountGoal must be at least 1");
    if (quest.missionDescription.empty()) return reader.Fail("missionDescription is empty");
    if (quest.pointReward < 0) return reader.Fail("pointReward must not be negative");
    return true;
}

// Fills two parallel lists: listPointGiveGift[i] is the number of points that goes with the reward
// group listGift[i]. It appends to both, so `gifts` must come in empty, and a failure can leave
// the points list one longer than the other.
bool ParseGiftPoints(const Json& value, const Path& file, std::string& error,
                     DailyQuestGiftPointCompleteData& gifts) {
    EntryReader reader(value, file.string() + ": dailyGiftPoint", error);
    const Json* points = reader.Member("listPointGiveGift", true);
    const Json* groups = reader.Member("listGift", true);
    // Both pointers are dereferenced right after this, so Finish has to come first: it is what
    // stops the parse when a required member was absent and its pointer is null.
    if (!reader.Finish()) return false;
    if (!points->is_array() || !groups->is_array())
        return reader.Fail("listPointGiveGift and listGift must be arrays");
    // Equal lengths make the shared index i valid in both arrays below. Two empty arrays also pass
    // and leave no point gifts at all.
    if (points->size() != groups->size())
        return reader.Fail("listPointGiveGift has " + std::to_string(points->size()) +
                           " entries but listGift " + std::to_string(groups->size()));
    // Starting from 0 makes 1 the lowest first threshold, and each later one must be strictly
    // higher: 20, 40, 60 passes, while 20, 40, 40 fails at gift 2.
    int previous = 0;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const std::string where = reader.where() + ": gift " + std::to_string(i);
        const Json& p = (*points)[i];
        // The order matters: the type test comes first because reading a string as a number would
        // throw, and the limits are tested as long long so that the later read as int cannot cut
        // off a large value. 12.5 fails the first test, 1000001 the last.
        if (!p.is_number_integer() || p.get<long long>() <= previous ||
            p.get<long long>() > 1000000) {
            error = where + ": points must be whole numbers rising from 1";
            return false;
        }
        previous = p.get<int>();
        gifts.listPointGiveGift.push_back(previous);
        const Json& group = (*groups)[i];
        if (!group.is_array() || group.empty()) {
            error = where + ": the gift must be a non-empty array of reward items";
            return false;
        }
        GroupGiftDailyPoint gift;
        for (std::size_t k = 0; k < group.size(); ++k) {
            // Point gifts pay every item as coins or gems, so a hero here would be misread.
            OpenChestdata item;
            if (!ReadReward(group[k], where + ": item " + std::to_string(k), error, item, true))
                return false;
            gift.listGift.push_back(item);
        }
        gifts.listGift.push_back(std::move(gift));
    }
    return true;
}

}  // namespace

// Replaces `out` with the parsed achievements. Each entry's id is checked with its position
// against mapIdAchivement, and the total length after the loop, so a list that is merely too short
// is caught at the end. On failure `out` keeps the entries parsed so far and should not be used.
bool ParseAchievements(const Json& root, const Path& file, std::vector<AchivementShopData>& out,
                       std::string& error) {
    if (!ExpectArray(root, file.string(), error)) return false;
    out.clear();
    for (std::size_t i = 0; i < root.size(); ++i) {
        AchivementShopData a;
        EntryReader reader(root[i], EntryName(file, i), error);
        if (!ReadItemBase(reader, a)) return false;
        reader.Int("coinBonus", a.coinBonus, true);
        reader.String("describe", a.describe, true);
        if (!reader.Finish()) return false;
        if (!CheckIndexOrder(reader, DataConfig::mapIdAchivement, a.id, i)) return false;
        if (a.nameItem.empty()) return reader.Fail("nameItem must not be empty");
        if (a.coinBonus < 0) return reader.Fail("coinBonus must not be negative");
        out.push_back(std::move(a));
    }
    return CheckIndexedLength(file, DataConfig::mapIdAchivement, out.size(), error);
}

// Reads the calendar in file order. Unlike achievements, the entries are not checked against an
// index table: the position is the day, and the id is optional.
bool ParseDailyRewards(const Json& root, const Path& file, std::vector<DailyRewardData>& out,
                       std::string& error) {
    if (!ExpectArray(root, file.string(), error)) return false;
    out.clear();
    for (std::size_t i = 0; i < root.size(); ++i) {
        DailyRewardData day;
        // Days are counted from 1 in messages, so entry 0 is shown as day 1.
        EntryReader reader(root[i], EntryName(file, i) + " (day " + std::to_string(i + 1) + ")",
                           error);
        reader.Int("id", day.id);
        reader.String("nameItem", day.nameItem);
        std::string kind;
        reader.String("typeReward", kind, true);
        reader.Int("quantity", day.quantity);
        if (!reader.Finish()) return false;
        if (!ParseDailyRewardKind(kind, day.typeReward))
            return reader.Fail("unknown typeReward \"" + kind + "\"");
        // The meaning of `quantity` depends on the kind: an amount for GEM and COIN, a hero id for
        // CHARACTER. A CHARACTER day with quantity 3 gives hero 3, not three heroes, so it is
        // looked up in mapIdCharacter instead of being held to a minimum of 1. For CHEST the
        // number is not checked.
        switch (day.typeReward) {
            case DailyRewardKind::GEM:
            case DailyRewardKind::COIN:
                if (day.quantity < 1) return reader.Fail("quantity must be at least 1");
                break;
            case DailyRewardKind::CHARACTER:
                if (!DataConfig::mapIdCharacter.Contains(day.quantity))
                    return reader.Fail("hero id " + std::to_string(day.quantity) +
                                       " is out of range");
                break;
            case DailyRewardKind::CHEST:
                break;
        }
        out.push_back(std::move(day));
    }
    if (out.empty()) {
        error = file.string() + ": the calendar needs at least one day";
        return false;
    }
    return true;
}

// Each entry goes through the same reward rules as quest gifts. Only a lower bound is set on the
// length, so a longer table is accepted.
bool ParseChests(const Json& root, const Path& file, std::vector<OpenChestdata>& out,
                 std::string& error) {
    if (!ExpectArray(root, file.string(), error)) return false;
    out.clear();
    for (std::size_t i = 0; i < root.size(); ++i) {
        OpenChestdata item;
        if (!ReadReward(root[i], EntryName(file, i), error, item)) return false;
        out.push_back(item);
    }
    if (out.size() < static_cast<std::size_t>(kMinChestEntries)) {
        // out.size() is also the index of the first absent entry: after 3 entries (0 to 2) the
        // message names entry 3.
        error = EntryName(file, out.size()) + " is missing: the chest table needs at least " +
                std::to_string(kMinChestEntries) + " entries, found " + std::to_string(out.size());
        return false;
    }
    return true;
}

// Parses one object with three members, in the order types, quests, point gifts. It writes
// straight into `out`, replacing those three parts and leaving the rest of the controller alone. A
// failure in a later part leaves the earlier ones already replaced, so the caller must discard
// `out` when this returns false.
bool ParseDailyQuests(const Json& root, const Path& file, DataShopController& out,
                      std::string& error) {
    EntryReader top(root, file.string(), error);
    const Json* types = top.Member("listDailyQuestShop", true);
    const Json* quests = top.Member("listDailyQuestData", true);
    const Json* gifts = top.Member("dailyGiftPoint", true);
    if (!top.Finish()) return false;

    // This path is never opened. It is a label in the form of a Path, so that EntryName and the
    // index checks, which take a Path, can name the member inside the file.
    const Path typesFile = file.string() + ": listDailyQuestShop";
    if (!ExpectArray(*types, typesFile.string(), error)) return false;
    out.listDailyQuestShop.clear();
    for (std::size_t i = 0; i < types->size(); ++i) {
        ShopDailyQuest type;
        EntryReader reader((*types)[i], EntryName(typesFile, i), error);
        if (!ReadItemBase(reader, type) || !reader.Finish()) return false;
        if (!CheckIndexOrder(reader, DataConfig::HASH_ID_DAILY_QUEST, type.id, i)) return false;
        out.listDailyQuestShop.push_back(std::move(type));
    }
    // Ties the length of the type list to HASH_ID_DAILY_QUEST, the same table ParseQuest uses to
    // accept a dailyQuestType. Changing the table therefore means changing this list too.
    if (!CheckIndexedLength(typesFile, DataConfig::HASH_ID_DAILY_QUEST,
                            out.listDailyQuestShop.size(), error))
        return false;

    const Path questsFile = file.string() + ": listDailyQuestData";
    if (!ExpectArray(*quests, questsFile.string(), error)) return false;
    if (quests->empty()) {
        error = questsFile.string() + ": needs at least one quest";
        return false;
    }
    out.listDailyQuestData.clear();
    // Quest ids need only be unique, not in order: 5, 2, 9 passes, while 5, 2, 5 fails at the
    // third quest.
    std::set<int> ids;
    for (std::size_t i = 0; i < quests->size(); ++i) {
        DailyQuestData quest;
        if (!ParseQuest((*quests)[i], EntryName(questsFile, i), error, quest)) return false;
        // The id keys the quest's claimed flag: two quests sharing one would claim each other.
        if (!ids.insert(quest.id).second) {
            error = IdName(questsFile, i, quest.id) + ": the id is used by an earlier quest";
            return false;
        }
        out.listDailyQuestData.push_back(std::move(quest));
    }
    // ParseGiftPoints only appends, so gifts from an earlier load must be cleared here or they
    // would stay in front of the new ones.
    out.dailyGiftPoint = {};
    return ParseGiftPoints(*gifts, file, error, out.dailyGiftPoint);
}

// Reads the AI tuning in one pass and checks it afterwards. No key is marked as required, so the
// checks at the end look at what `out` holds after reading, whichever keys the file gave; a file
// that sets only one end of a range can fail because of the other end.
bool ParseConfigAI(const Json& root, const Path& file, ConfigAI& out, std::string& error) {
    EntryReader reader(root, file.string(), error);
    reader.Int("level1", out.level1);
    reader.Int("level2", out.level2);
    reader.Int("level3", out.level3);
    reader.Int("level4", out.level4);
    reader.Int("level5", out.level5);
    // The calls below ignore the result, so a bad list is reported by the Finish after the last
    // field. A missing key leaves the list as it was. Entries are written one by one, so a bad
    // entry at index 3 leaves the first three already replaced.
    auto readList = [&](const char* key, std::array<int, kAiLevelCount>& list) {
        const Json* v = reader.Member(key);
        if (!v) return reader.ok();
        if (!v->is_array() || v->size() != list.size())
            return reader.Fail(std::string("\"") + key + "\" must list 5 percentages");
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Json& e = (*v)[k];
            // Tested as long long before the narrowing: 4294967297 would typically become 1 as an
            // int and pass for a percentage. 0 and 100 are both allowed.
            if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<long long>() > 100)
                return reader.Fail(std::string("\"") + key + "\"[" + std::to_string(k) +
                                   "] must be a percentage 0..100");
            list[k] = e.get<int>();
        }
        return true;
    };
    readList("listRateOfflineTaget", out.listRateOfflineTaget);
    reader.Int("rateBonusWinOffline", out.rateBonusWinOffline);
    reader.Int("rateMaxOntargetOffline", out.rateMaxOntargetOffline);
    reader.Int("rateMinOntargetOffline", out.rateMinOntargetOffline);
    readList("listRateOnlineTaget", out.listRateOnlineTaget);
    reader.Int("rateBonusWinOnline", out.rateBonusWinOnline);
    reader.Int("rateMaxOntargetOnline", out.rateMaxOntargetOnline);
    reader.Int("rateMinOntargetOnline", out.rateMinOntargetOnline);
    readList("listRateMissTaget", out.listRateMissTaget);
    reader.Int("minOfflineEngle", out.minOfflineEngle);
    reader.Int("maxOfflineEngle", out.maxOfflineEngle);
    reader.Int("minOnlineEngle", out.minOnlineEngle);
    reader.Int("normalOnlineEnlge", out.normalOnlineEnlge);
    reader.Int("maxOnlineEngle", out.maxOnlineEngle);
    reader.Int("ratel_Tournament_Easy", out.ratel_Tournament_Easy);
    reader.Int("rate_Tournament_Noraml", out.rate_Tournament_Noraml);
    reader.Int("rate_Tournament_Hard", out.rate_Tournament_Hard);
    reader.Float("rangerMissMin", out.rangerMissMin);
    reader.Float("rangerMissMax", out.rangerMissMax);
    reader.Float("rangerMissOfflineMin", out.rangerMissOfflineMin);
    reader.Float("rangerMissOfflineMax", out.rangerMissOfflineMax);
    if (!reader.Finish()) return false;

    // Equal neighbours pass: 0, 10, 10, 30 is accepted, while 10, 5 is refused.
    if (!(0 <= out.level1 && out.level1 <= out.level2 && out.level2 <= out.level3 &&
          out.level3 <= out.level4))
        return reader.Fail("level1..level4 must rise from 0");
    auto percent = [](int v) { return 0 <= v && v <= 100; };
    // The two bounds may be equal, so 50 and 50 is accepted and pins the hit chance to one value.
    // Each must also be a percentage by itself, since the order test alone would let -10 and 120
    // through.
    if (!percent(out.rateMinOntargetOffline) || !percent(out.rateMaxOntargetOffline) ||
        out.rateMinOntargetOffline > out.rateMaxOntargetOffline)
        return reader.Fail("offline hit-chance bounds must be percentages with min <= max");
    if (!percent(out.rateMinOntargetOnline) || !percent(out.rateMaxOntargetOnline) ||
        out.rateMinOntargetOnline > out.rateMaxOntargetOnline)
        return reader.Fail("online hit-chance bounds must be percentages with min <= max");
    if (!percent(out.ratel_Tournament_Easy) || !percent(out.rate_Tournament_Noraml) ||
        !percent(out.rate_Tournament_Hard))
        return reader.Fail("tournament hit chances must be percentages");
    // The offline draw is [min, max): an empty range would have nothing to draw.
    if (!(0 < out.minOfflineEngle && out.minOfflineEngle < out.maxOfflineEngle &&
          out.maxOfflineEngle <= 90))
        return reader.Fail("offline elevations need 0 < minOfflineEngle < maxOfflineEngle <= 90");
    // Unlike the offline pair, the minimum may equal the normal elevation, and 90 itself is
    // refused: 45, 45 and 89 pass.
    if (!(0 < out.minOnlineEngle && out.minOnlineEngle <= out.normalOnlineEnlge &&
          out.maxOnlineEngle < 90 && out.normalOnlineEnlge < 90))
        return reader.Fail("online elevations must lie between 0 and 90 degrees");
    // Both ends of a range may be equal, so 0 and 0 is valid. Since the minimum is at least 0 and
    // the maximum no lower, the maximum needs no sign test of its own.
    if (!(0.0f <= out.rangerMissMin && out.rangerMissMin <= out.rangerMissMax) ||
        !(0.0f <= out.rangerMissOfflineMin && out.rangerMissOfflineMin <= out.rangerMissOfflineMax))
        return reader.Fail("miss offsets need 0 <= min <= max");
    return true;
}

}  // namespace parabola::catalogue
