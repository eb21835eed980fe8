/*
 * Reads a named section out of an ELF file by mapping the whole file and walking its section
 * header table. ReadElfSection checks the magic, the host's byte order and the class, then passes
 * the mapping to FindSection, built for 32-bit or 64-bit headers. FindSection copies each header
 * out with memcpy and checks every offset and size with Inside before reading. Any failure gives
 * the empty array, and the section's bytes are copied into the result before the file is closed.
 */
#include "ElfSection.h"

#include <QFile>

#include <cstring>
#include <elf.h>

namespace {

// Every offset and size is taken from the file and checked against its length before use.
bool Inside(qint64 fileSize, quint64 offset, quint64 size)
{
    // Written as size <= fileSize - offset so that a huge offset plus size cannot wrap around:
    // offset 2^64-8 with size 16 would sum to 8 and pass.
    return offset <= quint64(fileSize) && size <= quint64(fileSize) - offset;
}

template <typename TEhdr, typename TShdr>
QByteArray FindSection(const uchar *data, qint64 fileSize, const QByteArray &sectionName)
{
    if (!Inside(fileSize, 0, sizeof(TEhdr)))
        return {};
    TEhdr header;
    std::memcpy(&header, data, sizeof header);
    // The entry size must match the struct for index * sizeof(TShdr) to land on headers. With
    // e_shnum 0 the index test always fails, so a file without a section table gives the empty
    // array.
    if (header.e_shentsize != sizeof(TShdr) || header.e_shstrndx >= header.e_shnum
        || !Inside(fileSize, header.e_shoff, quint64(header.e_shnum) * sizeof(TShdr)))
        return {};
    const auto sectionHeader = [&](unsigned index) {
        TShdr section;
        // Copied rather than cast, since the table's offset in the file need not be aligned for
        // TShdr.
        std::memcpy(&section, data + header.e_shoff + quint64(index) * sizeof(TShdr), sizeof section);
        return section;
    };
    const TShdr names = sectionHeader(header.e_shstrndx);
    if (!Inside(fileSize, names.sh_offset, names.sh_size))
        return {};
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const TShdr section = sectionHeader(i);
        if (section.sh_name >= names.sh_size)
            continue;
        const char *name = reinterpret_cast<const char *>(data + names.sh_offset + section.sh_name);
        const size_t room = names.sh_size - section.sh_name;
        // When no NUL lies inside the string table, comparing would read past it, so such a name
        // is skipped.
        if (strnlen(name, room) == room || sectionName != name)
            continue;
        // Only the first section of that name counts; an SHT_NOBITS section has no bytes in the
        // file.
        if (section.sh_type == SHT_NOBITS || !Inside(fileSize, section.sh_offset, section.sh_size))
            return {};
        return QByteArray(reinterpret_cast<const char *>(data + section.sh_offset),
                          qsizetype(section.sh_size));
    }
    return {};
}

} // namespace

QByteArray ReadElfSection(const QString &fileName, const QByteArray &sectionName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EI_NIDENT)
        return {};
    const uchar *data = file.map(0, file.size());
    if (!data || std::memcmp(data, ELFMAG, SELFMAG) != 0)
        return {};
    const int byteOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
    if (data[EI_DATA] != byteOrder)
        return {};
    switch (data[EI_CLASS]) {
    case ELFCLASS64: return FindSection<Elf64_Ehdr, Elf64_Shdr>(data, file.size(), sectionName);
    case ELFCLASS32: return FindSection<Elf32_Ehdr, Elf32_Shdr>(data, file.size(), sectionName);
    default: return {};
    }
}
