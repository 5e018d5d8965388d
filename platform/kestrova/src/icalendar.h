// The stand-in's own iCalendar text for meetings: what invitations carry and how a core keeps
// its meetings ("meetings.ics" in its data folder, core_stores.cpp). One VEVENT per meeting;
// values escaped as RFC 5545 text, so no value can start a property of its own; lines folded at
// 75 octets, and unfolded (CR LF or LF line ends) before they are read.
#pragma once

#include <list>
#include <memory>
#include <string>

namespace kestrova {
class ConferenceInfo;
}

namespace kestrova::detail {

std::string writeIcalendar(const std::list<std::shared_ptr<ConferenceInfo>> &meetings);
// The meetings of the text; events it cannot read are skipped. whole: whether all of it was read,
// one calendar from its first line to its last, every line a property and every event closed (a
// text cut short, or with a damaged line, is not).
std::list<std::shared_ptr<ConferenceInfo>> readIcalendar(const std::string &text, bool *whole = nullptr);

} // namespace kestrova::detail
