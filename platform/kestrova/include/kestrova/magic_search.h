// Contact search of the telephony core stand-in.
#pragma once

namespace kestrova {

class MagicSearch {
public:
	enum class Aggregation { None = 0, Friend = 1 };
	// Bit values; All selects every source.
	enum class Source {
		All = -1,
		None = 0,
		Friends = 1,
		CallLogs = 2,
		LdapServers = 4,
		ChatRooms = 8,
		Request = 16,
		FavoriteFriends = 32,
		ConferencesInfo = 64,
		RemoteCardDAV = 128
	};
};

} // namespace kestrova
