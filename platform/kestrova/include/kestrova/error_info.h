// What a call or request ended with: the protocol's status and phrase and the core's reason. A
// value object.
#pragma once

#include "kestrova/enums.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class ErrorInfo {
public:
	std::shared_ptr<ErrorInfo> clone() const;

	std::string getProtocol() const;
	void setProtocol(const std::string &protocol);
	Reason getReason() const;
	void setReason(Reason reason);
	int getProtocolCode() const;
	void setProtocolCode(int code);
	std::string getPhrase() const;
	void setPhrase(const std::string &phrase);
	std::string getWarnings() const;
	void setWarnings(const std::string &warnings);

private:
	struct Fields {
		std::string protocol;
		Reason reason = Reason::None;
		int code = 0;
		std::string phrase;
		std::string warnings;
	};
	mutable std::mutex mMutex;
	Fields mFields;
};

} // namespace kestrova
