// The stand-in's own iCalendar text for meetings: what invitations carry and how a core keeps
// its meetings ("meetings.ics" in its data folder). One VEVENT per meeting; values escaped as
// RFC 5545 text, so no value can start a property of its own; lines folded at 75 octets, and
// unfolded (CR LF or LF line ends) before they are read.
#pragma once

#include <list>
#include <memory>
#include <string>

namespace kestrova {
class ConferenceInfo;
}

namespace kestrova::detail {

std::string writeIcalendar(const std::list<std::shared_ptr<ConferenceInfo>> &meetings);
// The meetings of the text; events it cannot read are skipped.
std::list<std::shared_ptr<ConferenceInfo>> readIcalendar(const std::string &text);

// The core's meetings file in dataDir; empty dataDir: nothing is read or written.
std::list<std::shared_ptr<ConferenceInfo>> loadMeetings(const std::string &dataDir);
void saveMeetings(const std::string &dataDir, const std::list<std::shared_ptr<ConferenceInfo>> &meetings);

} // namespace kestrova::detail
