// How an account's media crosses NATs: a STUN server and the switches of STUN and ICE. Nothing
// is simulated behind it. Safe to use from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class NatPolicy {
public:
	std::shared_ptr<NatPolicy> clone() const;

	std::string getStunServer() const;
	void setStunServer(const std::string &server);
	bool stunEnabled() const;
	void enableStun(bool enabled);
	bool iceEnabled() const;
	void enableIce(bool enabled);

private:
	struct Fields {
		std::string stunServer;
		bool stun = false;
		bool ice = false;
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

} // namespace kestrova
