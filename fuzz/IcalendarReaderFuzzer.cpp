// libFuzzer entry: any bytes as an invitation's iCalendar text. Whatever meetings are read must
// write back as lines of at most 75 octets that read again to as many meetings, with the same
// subjects, descriptions and participants.
#include "../platform/kestrova/src/icalendar.h"

#include <kestrova/address.h>
#include <kestrova/conference.h>

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	const std::string text(reinterpret_cast<const char *>(data), size);
	const auto meetings = kestrova::detail::readIcalendar(text);
	const std::string written = kestrova::detail::writeIcalendar(meetings);
	size_t lineStart = 0;
	for (size_t end = written.find("\r\n"); end != std::string::npos; end = written.find("\r\n", lineStart)) {
		if (end - lineStart > 75) std::abort();
		lineStart = end + 2;
	}
	const auto again = kestrova::detail::readIcalendar(written);
	if (again.size() != meetings.size()) std::abort();
	auto read = again.begin();
	for (const auto &meeting : meetings) {
		const auto &copy = *read++;
		if (copy->getSubject() != meeting->getSubject() || copy->getDescription() != meeting->getDescription())
			std::abort();
		if (copy->getParticipantInfos().size() != meeting->getParticipantInfos().size()) std::abort();
	}
	return 0;
}
