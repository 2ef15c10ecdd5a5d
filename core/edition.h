// What a run offers, fixed at start-up from the switches (command line, web
// page) and passed to whatever depends on it. The classic edition is the
// original program; the whole war adds China/Burma and the Pacific with
// Japanese and Chinese forces. Only this value knows what the switch means.
#pragma once

#include <span>
#include <string_view>

#include "core/generator_tables.h"

namespace core {

class Edition {
public:
    static constexpr Edition classic() { return Edition(false); }
    static constexpr Edition whole_war() { return Edition(true); }
    constexpr explicit Edition(bool whole_war) : whole_war_(whole_war) {}

    // Theatre codes 0..5 (Eastern Front .. Pacific): all six with the whole
    // war, else China/Burma (3) and the Pacific (5) are left out.
    bool offers_theatre(int theatre_no) const { return whole_war_ || (theatre_no != 3 && theatre_no != 5); }
    // The Japanese and the Chinese only with the whole war.
    bool offers_nationality(std::string_view name) const {
        return whole_war_ || !is_whole_war_nationality(name);
    }
    static bool is_whole_war_nationality(std::string_view name) {
        return name == "Japanese" || name == "Chinese";
    }
    // The 2d6 roll of the theatre.
    const Table2d6& theatre_roll() const {
        return whole_war_ ? whole_war_theatre_roll_table : theatre_roll_table;
    }
    // A month without fighting draws a new date in the same theatre, so that
    // each theatre comes up as often as its weight says.
    bool redraws_date_in_theatre() const { return whole_war_; }
    // China/Burma split by the Allied nationality into Burma, Indochina and China.
    bool splits_china_burma() const { return whole_war_; }
    // The airborne operations of China/Burma and the Pacific.
    std::span<const AirborneOperation> airborne_operations() const {
        if (whole_war_) return whole_war_airborne;
        return {};
    }
    // The Pacific board table can be edited.
    bool offers_pacific_table() const { return whole_war_; }

    bool operator==(const Edition&) const = default;

private:
    bool whole_war_;
};

}  // namespace core
