"""Reads what the downloads' checks look at in a Windows image (PE): its header fields, the
functions it imports from each DLL and its version block."""

import struct


class NotAnImage(ValueError):
    pass


class Image:
    """machine, magic (0x10B PE32, 0x20B PE32+), subsystem, timestamp, os_version and
    subsystem_version ((major, minor)), sections ({name: (rva, size, file offset, file size)}),
    imports ({DLL name as written: [function names, or "#ordinal"]}), version (a VersionBlock
    or None)."""

    def __init__(self, data):
        if data[:2] != b"MZ" or len(data) < 0x40:
            raise NotAnImage("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise NotAnImage("no PE signature")
        self.data = data
        self.machine, section_count, self.timestamp = struct.unpack_from("<HHI", data, pe + 4)
        optional_size = struct.unpack_from("<H", data, pe + 20)[0]
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.os_version = struct.unpack_from("<HH", data, optional + 40)
        self.subsystem_version = struct.unpack_from("<HH", data, optional + 48)
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + (96 if self.magic == 0x10B else 112)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i)
                            for i in range(struct.unpack_from("<I", data, directories - 4)[0])]
        self.sections = {}
        table = optional + optional_size
        for i in range(section_count):
            entry = table + 40 * i
            name = data[entry:entry + 8].rstrip(b"\0").decode("latin-1")
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, entry + 8)
            self.sections[name] = (rva, size, raw, raw_size)
        self.imports = self._imports()
        self.version = self._version()

    def offset(self, rva):
        for start, size, raw, raw_size in self.sections.values():
            if start <= rva < start + max(size, raw_size):
                return raw + rva - start
        raise NotAnImage(f"address {rva:#x} lies in no section")

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("latin-1")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def _imports(self):
        rva, _size = self.directory(1)
        result = {}
        if not rva:
            return result
        wide = self.magic == 0x20B
        ordinal_flag = 1 << 63 if wide else 1 << 31
        at = self.offset(rva)
        while True:
            lookup, _stamp, _chain, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not name:
                return result
            functions = []
            entry = self.offset(lookup or thunks)
            while True:
                value = struct.unpack_from("<Q" if wide else "<I", self.data, entry)[0]
                if not value:
                    break
                if value & ordinal_flag:
                    functions.append(f"#{value & 0xFFFF}")
                else:
                    functions.append(self.string((value & 0x7FFFFFFF) + 2))
                entry += 8 if wide else 4
            result[self.string(name)] = functions
            at += 20

    def _version(self):
        """The first version resource (type 16), whatever its name and language."""
        rva, _size = self.directory(2)
        if not rva:
            return None
        root = self.offset(rva)

        def entries(table):
            named, numbered = struct.unpack_from("<HH", self.data, table + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, table + 16 + 8 * i)
                yield key, target

        for key, target in entries(root):
            if key == 16 and target & 0x80000000:
                table = root + (target & 0x7FFFFFFF)
                while True:
                    _key, target = next(entries(table), (0, 0))
                    if not target & 0x80000000:
                        break
                    table = root + (target & 0x7FFFFFFF)
                data_rva, size = struct.unpack_from("<II", self.data, root + target)
                at = self.offset(data_rva)
                return VersionBlock(self.data[at:at + size])
        return None


def _align(n):
    return (n + 3) & ~3


class VersionBlock:
    """A version resource: file_version and product_version from its fixed part ((a, b, c, d)),
    strings ({language and code page as "040704E4": {name: text}}) and translations
    ([(language, code page)])."""

    SIGNATURE = 0xFEEF04BD

    def __init__(self, data):
        self.file_version = self.product_version = None
        self.strings = {}
        self.translations = []
        key, value, children = self._node(data, 0, len(data))
        if key != "VS_VERSION_INFO":
            raise NotAnImage(f"version resource starts with {key!r}")
        if len(value) >= 52 and struct.unpack_from("<I", value)[0] == self.SIGNATURE:
            fms, fls, pms, pls = struct.unpack_from("<IIII", value, 8)
            self.file_version = (fms >> 16, fms & 0xFFFF, fls >> 16, fls & 0xFFFF)
            self.product_version = (pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF)
        for name, start, end in children:
            if name == "StringFileInfo":
                for table, t_start, t_end in self._node(data, start, end)[2]:
                    self.strings[table.upper()] = {
                        k: self._text(data, s, e) for k, s, e in self._node(data, t_start, t_end)[2]}
            elif name == "VarFileInfo":
                for var, v_start, v_end in self._node(data, start, end)[2]:
                    if var == "Translation":
                        _key, pairs, _ = self._node(data, v_start, v_end)
                        self.translations += [struct.unpack_from("<HH", pairs, i)
                                              for i in range(0, len(pairs) - 3, 4)]

    @staticmethod
    def _header(data, at):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end_of_key = at + 6
        while data[end_of_key:end_of_key + 2] != b"\0\0":
            end_of_key += 2
        key = data[at + 6:end_of_key].decode("utf-16-le")
        value_at = _align(end_of_key + 2)
        value_bytes = value_length * 2 if kind == 1 else value_length
        return length, key, value_at, value_bytes

    def _node(self, data, at, _end):
        length, key, value_at, value_bytes = self._header(data, at)
        children = list(self._children(data, _align(value_at + value_bytes), at + length))
        return key, data[value_at:value_at + value_bytes], children

    def _children(self, data, at, end):
        while at + 6 <= end:
            length = struct.unpack_from("<H", data, at)[0]
            if length == 0:
                break
            _length, key, _value_at, _bytes = self._header(data, at)
            yield key, at, at + length
            at = _align(at + length)

    def _text(self, data, at, _end):
        _length, _key, value_at, value_bytes = self._header(data, at)
        return data[value_at:value_at + value_bytes].decode("utf-16-le").split("\0")[0]

    def first_strings(self):
        """The string table of the first translation (or the only one)."""
        for language, codepage in self.translations:
            table = self.strings.get(f"{language:04X}{codepage:04X}")
            if table is not None:
                return table
        return next(iter(self.strings.values()), {})
