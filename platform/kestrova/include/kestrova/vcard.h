// A contact card: names, organisation, job title, photo, SIP addresses and labelled phone
// numbers, written as vCard 4.0 and read from vCard 3.0 or 4.0 text (escaped values, folded
// lines, grouped properties). A contact keeps its addresses and numbers in its card once it has
// one. Safe to use from any thread.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class FriendPhoneNumber;

class Vcard {
public:
	// The card read from the first BEGIN:VCARD … END:VCARD of the text; null when there is none.
	// Unknown properties are dropped.
	static std::shared_ptr<Vcard> parse(const std::string &text);

	std::shared_ptr<Vcard> clone() const;

	std::string getFullName() const;
	void setFullName(const std::string &name);
	std::string getGivenName() const;
	void setGivenName(const std::string &name);
	std::string getFamilyName() const;
	void setFamilyName(const std::string &name);
	std::string getOrganization() const;
	void setOrganization(const std::string &organization);
	std::string getJobTitle() const;
	void setJobTitle(const std::string &jobTitle);
	// A URI or a path; "" when none.
	std::string getPhoto() const;
	void setPhoto(const std::string &photo);
	std::string getUid() const;
	void setUid(const std::string &uid);

	// IMPP and X-SIP values, in card order, read as URIs also where a writer escaped them as text;
	// a SIP address is kept without its password.
	std::list<std::string> getSipAddresses() const;
	void setSipAddresses(const std::list<std::string> &addresses);
	// TEL values with their TYPE as label, in card order; an address in place of a number is kept
	// without its password, as every FriendPhoneNumber.
	std::list<std::shared_ptr<FriendPhoneNumber>> getPhoneNumbersWithLabel() const;
	void setPhoneNumbersWithLabel(const std::list<std::shared_ptr<FriendPhoneNumber>> &numbers);

	// CRLF line ends, lines folded at 75 octets (never inside a UTF-8 character).
	std::string asVcard4String() const;

private:
	mutable std::mutex mMutex;
	std::string mFullName;
	std::string mGivenName;
	std::string mFamilyName;
	std::string mOrganization;
	std::string mJobTitle;
	std::string mPhoto;
	std::string mUid;
	std::list<std::string> mSipAddresses;
	std::list<std::shared_ptr<FriendPhoneNumber>> mPhoneNumbers;
};

} // namespace kestrova
