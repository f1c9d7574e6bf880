#pragma once

#include "core/RecordJson.h"
#include "persistence/SimpleAES.h"

namespace zendrik {

/// The one text form of every file, backup, cloud value and export: a record's JSON, enciphered.
class SaveEnvelope {
public:
    SaveEnvelope(std::string_view passPhrase, std::string_view initVector) : cipher(passPhrase, initVector) {}

    template <typename Record>
    std::string Save(const Record& record) const
    {
        return cipher.EncryptString(ToJson(record));
    }

    /// Throws `DecodeError` for a text that is not the envelope of such a record.
    template <typename Record>
    Record Load(std::string_view text) const
    {
        return FromJson<Record>(cipher.DecryptString(text));
    }

private:
    SimpleAES cipher;
};

} // namespace zendrik
