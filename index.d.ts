// Every function blocks until it is done, and only reads the game's memory.
// An optional key is absent when its value could not be read; it is never null.

/** A place in the game's memory: "0x" and upper-case hexadecimal digits. */
export type Address = `0x${string}`;

/** A 64-bit identifier of the game: "0x" and upper-case hexadecimal digits. */
export type Guid64 = `0x${string}`;

/** A 64-bit integer in decimal digits, since a number could not hold it exactly. */
export type Int64 = string;

/** The lines of a report. A failure is a line too; only an argument of the wrong type throws. */
export type DiagnosticLines = string[];

// ---- Attaching ----

/**
 * Opens the first process with this image name, in any letter case, and forgets the previous one
 * whether or not that succeeds. The other functions attach by themselves when they need to.
 * @param processName "Voidharbor.exe" by default.
 */
export function attach(processName?: string | null): AttachResult;

/** Closes the game's process and forgets all that was found in it. */
export function detach(): void;

/** Whether this process runs as Administrator. */
export function isAdmin(): boolean;

export interface AttachResult {
  admin: boolean;
  attached: boolean;
  /** Only when attached. */
  pid?: number;
  /** What was attached to, or why nothing was. */
  message: string;
}

// ---- Snapshots: these three notice a game that has exited or was started again ----

/** Where the player is. May scan. Throws when the player is not in a running game. */
export function scanLocation(options?: SnapshotOptions | null): LocationSnapshot;

/**
 * All that can be read of the game. May scan. What goes wrong is told in `status` and `warnings`.
 * @param progress Hears of the search for the game's objects. What it returns or throws is ignored.
 * Any function of this module but `isAdmin` throws when called from inside it.
 */
export function scanSnapshot(
  options?: SnapshotOptions | null,
  progress?: ((progress: ScanProgress) => void) | null,
): SnapshotResult;

/**
 * Whether the game runs, and in which phase. Never scans, so it is the one to poll; the phase is
 * "unknown" until a function that scans has found the game's objects.
 */
export function scanLifecycle(options?: SnapshotOptions | null): LifecycleResult;

export interface SnapshotOptions {
  /** The game's image name, "Voidharbor.exe" by default. */
  processName?: string;
}

export interface ScanProgress {
  active: true;
  /** Names the scan. One call may make several, each from 0 to 100 percent. */
  phase: string;
  percent: number;
  scannedBytes: number;
  totalBytes: number;
  regionsScanned: number;
  totalRegions: number;
  hits: number;
  /** Only in the first and the last report of a scan. */
  detail?: string;
}

export interface LifecycleResult {
  status: SnapshotStatus;
  lifecycle: LifecycleInfo;
  timings: SnapshotTimings;
  warnings: string[];
  /** Whether `lifecycle` comes from the game's Game object, and is no placeholder. */
  lifecycleConfirmed: boolean;
}

/**
 * `galaxy`, `player` and `session` are read only in the phase "in-game". When the search for the
 * game's objects fails, `lifecycle` may be that of an earlier call: `status.lastError` is then set.
 */
export interface SnapshotResult extends LifecycleResult {
  galaxy?: GalaxySnapshot;
  player?: PlayerSnapshot;
  session?: ServerSessionInfo;
  /** How often this call examined a possible GameState; one object may count twice. */
  anchorCandidateCount?: number;
  /** Why they were rejected, each reason with its count. */
  anchorRejectSummary?: string;
  /** The first 10 that were rejected. */
  anchorRejectExamples?: string[];
  /** The first that was accepted. */
  anchorAcceptedCandidate?: string;
}

export interface SnapshotStatus {
  admin: boolean;
  attached: boolean;
  /** The same as `attached`: false too for a game that runs but may not be opened. */
  gameRunning: boolean;
  pid?: number;
  gameStateAddress?: Address;
  gameAddress?: Address;
  playerAddress?: Address;
  /** Why attaching failed, or why the last `scanSnapshot` could read nothing. */
  lastError?: string;
}

export interface LifecycleInfo {
  phase:
    | 'not-running'
    | 'main-menu'
    | 'connecting'
    | 'loading'
    | 'in-game'
    | 'changing-server'
    | 'disconnected'
    | 'unknown';
  /** What was read on the way, a line for each step; so in every result that has this key. */
  validation: string[];
  /** The game's own name for its state. */
  gameStatus?:
    'Connecting' | 'Reconnecting' | 'Initializing' | 'Active' | 'Disconnected' | 'ChangingServer';
  /** The same as a number, given also when it has no known name. */
  gameStatusIndex?: number;
  /** True once the player has left for the main menu. */
  gameDisposed?: boolean;
  /** Why the phase is not "in-game". */
  reason?: string;
}

export interface SnapshotTimings {
  attachMs: number;
  /** Checking or searching for the game's objects. */
  anchorMs: number;
  readMs: number;
  /** The whole call, less the making of its JavaScript result. */
  totalMs: number;
}

/** In the game's own units. */
export interface LocationPositionSnapshot {
  x?: number;
  y?: number;
  z?: number;
}

export interface LocationSnapshot {
  mode: 'ship' | 'station' | 'planet' | 'instance' | 'unknown';
  validation: string[];
  /** The place in words: "Station in Alpha", or a planet's name. */
  label?: string;
  systemId?: string;
  systemName?: string;
  systemAddress?: Address;
  /** As a player sees it: "Alpha III" in place of a working name. */
  planetName?: string;
  /** The planet's position in its system, from 0. */
  planetIndex?: number;
  planetAddress?: Address;
  stationAddress?: Address;
  instanceAddress?: Address;
  shipAddress?: Address;
  /** The room of the station. */
  room?: number;
  /** The game's number for the mode: 0 ship, 1 station, 2 planet, 3 instance. */
  constructorIndex?: number;
  locationAddress?: Address;
  personaAddress: Address;
  /** Of the ship in the mode "ship", and else of the player's persona. */
  position?: LocationPositionSnapshot;
  /** The direction in which the ship points. */
  forward?: LocationPositionSnapshot;
  /** The ship's own upward direction. */
  up?: LocationPositionSnapshot;
}

export interface ServerSessionInfo {
  /** What is missing or inconsistent; empty when all is well. */
  validation: string[];
  /** The same as `realmId`. */
  serverName?: string;
  realmId?: string;
  /** Trimmed and in lower case, such as "na", "eu", "asia", "china" or "off". */
  regionCode?: string;
  /** The name for one of those five; absent for any other code. */
  region?: string;
  playMode?: 'online' | 'offline';
  serverId?: string;
  /** Identifies the player's connection. It should not be logged, shown or sent anywhere. */
  sid?: string;
  userId?: string;
  paramsAddress: Address;
  dataAddress?: Address;
}

// ---- The galaxy ----

export interface GalaxySnapshot {
  systemCount: number;
  /** Asteroids included. */
  planetCount: number;
  systems: StarSystemInfo[];
  validation: string[];
  quadrant?: string;
}

export interface StarSystemInfo {
  /** The ids of the connected systems. */
  connections: string[];
  planets: PlanetInfo[];
  stations: StationInfo[];
  id?: string;
  name?: string;
  /** The code that the game shows, such as "[SP-292R]". */
  designation?: string;
  sectorGuid64?: Guid64;
  /** The system's position in its sector, from 0. */
  sectorIndex?: number;
  /** Where the system lies, in the game's own units; so `y` and `z`. */
  x?: number;
  y?: number;
  z?: number;
  /** The kind of star, as the system's data names it. */
  starType?: string;
  /** As the system's data gives it, without a unit. */
  starSize?: number;
  uid?: Int64;
}

export interface StationInfo {
  /** The game's class of the station. */
  type: string;
}

export interface PlanetInfo {
  /** The planet's position in its system, from 0. */
  index: number;
  /** The distinct groups of `recipes`, sorted. */
  resourceGroups: string[];
  /** The ids of the resources in the game's summary of the planet. */
  confirmedResources: string[];
  /** The entries of that summary, then the planet's ship wreck if it has one loaded. */
  resourceDetails: ResourceDetail[];
  poiEntrances: PoiEntrance[];
  landmarks: LandmarkInfo[];
  isAsteroid: boolean;
  /** The rules by which the planet's resources were placed. */
  recipes: PlanetRecipeInfo[];
  /** `rawName` or, failing that, the system's name and a Roman numeral. */
  name?: string;
  /** As the game stores it, which may be a working name such as "P_Desert". */
  rawName?: string;
  /** Where the planet lies, in the game's own units; so `y` and `z`. */
  x?: number;
  y?: number;
  z?: number;
  /** Relative size; 1 unless the game says otherwise. */
  scale?: number;
  /** The game's flag word, not interpreted. */
  planetFlags?: number;
  uid?: Int64;
}

export interface PlanetRecipeInfo {
  /** The group of resources that it places. */
  group: string;
  /** The recipe's "pin" text, as the game has it. */
  pin?: string;
}

/** Which keys it has depends on `source`. Those that begin with "summary" go with "summaryAllCache". */
export interface ResourceDetail {
  /** The planet's summary, its ship wreck, or the player's common or unique discoveries. */
  source: 'summaryAllCache' | 'activeResourceNode' | 'commonRes' | 'uniqueResIds';
  /** The landmarks at which it occurs, by their `index`. */
  summaryPoiIndexes: number[];
  id?: string;
  guid64?: Guid64;
  /** Its position among the planet's resource nodes. */
  resourceIndex?: number;
  /** `summaryCount` / 40π, to 4 decimals. */
  amount?: number;
  /** The packed word from which the summary keys are taken. */
  rawSummaryValue?: number;
  /** The low 16 bits of that word. */
  summaryCount?: number;
  /** The high 16 bits of that word. */
  summaryPackedHigh?: number;
  summaryInNight?: boolean;
  summaryInDay?: boolean;
  /** Whether it occurs away from the points of interest. */
  summaryOutsidePoi?: boolean;
  /** Where it was read, or what kept it from being resolved. */
  diagnostic?: string;
}

/** An entrance to an instance: a dock, a laboratory, a restricted zone. */
export interface PoiEntrance {
  category: 'station-area' | 'restricted-area';
  kind: 'instance-entrance';
  /** Only assigned to the planet, or loaded too. */
  source: 'planet.instances' | 'planet.res.instances';
  instanceGuid64: Guid64;
  /** How many earlier entrances of the list lead to the same instance. */
  ordinal: number;
  /** The game's code name, for a known instance. */
  instanceId?: string;
  /** The name that a player sees, for a known instance. */
  name?: string;
  iconKey: 'intelligence-center' | 'station-area' | 'restricted-area';
  /** Only while the entrance is loaded. */
  position?: LocationPositionSnapshot;
}

export interface LandmarkInfo {
  /** The landmark's slot on its planet, 0 to 7. */
  index: number;
  /** The number of its colour, 1 to 5. */
  slot: number;
  /** The kind of terrain. */
  choiceId: string;
  /** The marker that the game's map gives it. */
  indicatorId: string;
  colorResourceId: string;
  backgroundResourceId: string;
  /** The number of the terrain file, 0 to 9999. */
  choiceFile?: number;
}

// ---- The player ----

export interface PlayerSnapshot {
  /** Of the player's company. */
  credits: number;
  /** The same, exactly, in hundredths. */
  rawCredits: Int64;
  inventory: InventorySlotInfo[];
  validation: string[];
  uid?: string;
  name?: string;
  level?: number;
  /** The player's NXT. */
  nxt?: number;
  /** The player's company. */
  corpo?: CorpoSnapshot;
  /** The company that the player's profile names, which may be another. */
  profileCorpo?: CorpoSnapshot;
  progress?: ProgressSnapshot;
  /** The number of rows that the storage states; so in every result that has this key. */
  inventoryCount?: number;
  location?: LocationSnapshot;
  /** Only on a planet. */
  discovery?: DiscoverySnapshot;
}

export interface InventorySlotInfo {
  /** The position in the game's own list, from 0; so for every `slot` but a landmark's. */
  slot: number;
  amountAddress: Address;
  /** 0 when it could not be read. */
  quantity: number;
  /** False when there is a `diagnostic`. */
  readable: boolean;
  itemAddress?: Address;
  itemClass?: string;
  /** What the item stands for: `blueprintCraftGuid64` if it has one, and else `baseGuid64`. */
  guid64?: Guid64;
  baseGuid64?: Guid64;
  /** What a blueprint crafts. */
  blueprintCraftGuid64?: Guid64;
  diagnostic?: string;
}

export interface DiscoverySnapshot {
  /** The common resources that the player has discovered here. */
  commonResources: ResourceDetail[];
  /** The unique resources that the player has discovered here. */
  uniqueResources: ResourceDetail[];
  /** The ids of all the planet's resources. */
  summaryResources: string[];
  /** The entries of the game's summary of the planet's resources. */
  summaryResourceDetails: ResourceDetail[];
  /** The planet's ship wreck, if it has one. */
  activeResourceDetails: ResourceDetail[];
  poiEntrances: PoiEntrance[];
  landmarks: LandmarkInfo[];
  validation: string[];
  planetAddress: Address;
  /** Absent when the game's record of discoveries was not found. */
  discoveryAddress?: Address;
  /** Inferred: at least as many resources are discovered as the planet has. */
  fullyExplored?: boolean;
}

export interface ProgressSnapshot {
  attributes: PlayerAttributeInfo[];
  /** This and the next three hold at most the first 250 entries. */
  knownBlueprints: ProgressEntry[];
  permits: ProgressEntry[];
  /** Unlocked customisations. */
  unlockedCustos: ProgressEntry[];
  scienceProgress: ProgressEntry[];
  finishedCraftCount: number;
  completedMissionCount: number;
  staticMissionCount: number;
  /** This and the other sales figures are as the game stores them. */
  totalBoughtValue?: number;
  totalSoldValue?: number;
  currentSoldValue?: number;
  currentSoldValueBonus?: number;
  lastSoldDay?: number;
  locateInstanceUses?: number;
}

export interface PlayerAttributeInfo {
  slot: number;
  address: Address;
  kind?: string;
  level?: number;
  /** Experience points. */
  exp?: number;
}

/** An object, a text or a plain number. */
export interface ProgressEntry {
  slot: number;
  /** Of an object or a text. */
  address?: Address;
  className?: string;
  text?: string;
  /** The number, in hexadecimal, when the entry is neither. */
  scalarHex?: `0x${string}`;
  baseGuid64?: Guid64;
  /** What a blueprint crafts. It means nothing for an item of another class. */
  blueprintCraftGuid64?: Guid64;
}

// ---- Companies ----

export interface CorpoSnapshot {
  address: Address;
  /** The length of `members`; see also `reportedMemberCount`. */
  memberCount: number;
  groupCount: number;
  pendingInviteCount: number;
  /** The length of `ownedShipAddresses`. */
  ownedShipCount: number;
  /** The length of `ownedBaseAddresses`; of `ownedBases` once the planet has added a base. */
  ownedBaseCount: number;
  activeContractCount: number;
  completedContractsThisCycleCount: number;
  unlockedCount: number;
  storageCount: number;
  /** Also of the ships that could not be read. */
  ownedShipAddresses: Address[];
  /** Also of the bases that could not be read. */
  ownedBaseAddresses: Address[];
  ownedShips: OwnedShipInfo[];
  /** Those that the company lists, then its others on the player's planet. */
  ownedBases: OwnedBaseInfo[];
  storages: StorageInfo[];
  members: CorpoMemberInfo[];
  groups: CorpoGroupInfo[];
  activeContracts: ActiveContractInfo[];
  /** Why a list is empty or was cut short. */
  diagnostics: string[];
  name?: string;
  publicDescription?: string;
  /** The company's internal notice. */
  internalInfos?: string;
  credits?: number;
  /** The same, exactly, in hundredths. */
  rawCredits?: Int64;
  /** As the game stores it. */
  currentDebt?: number;
  reputation?: number;
  rankingTier?: number;
  /** The number of members that the game states. */
  reportedMemberCount?: number;
  maxContractLevel?: number;
  licensePoints?: number;
  completedContracts?: number;
}

export interface CorpoMemberInfo {
  slot: number;
  address: Address;
  playerAddress?: Address;
  playerUid?: string;
  playerName?: string;
  /** The `index` of the member's group. */
  group?: number;
  groupName?: string;
}

export interface CorpoGroupInfo {
  slot: number;
  address: Address;
  rights: string[];
  /** By which members refer to the group. */
  index?: number;
  name?: string;
}

/** A company's storage at a station. */
export interface StorageInfo {
  address: Address;
  inventory: InventorySlotInfo[];
  className: string;
  stationAddress?: Address;
  stationClassName?: string;
  stationId?: string;
  level?: number;
  /** Follows from `level`. */
  capacity?: number;
  inventoryCount?: number;
}

export interface ActiveContractInfo {
  slot: number;
  address: Address;
  /** The goods delivered so far. */
  delivered: InventorySlotInfo[];
  requiredItems: ContractItemInfo[];
  rewards: ContractItemInfo[];
  diagnostics: string[];
  /** Of the company's acceptance of the contract. */
  uid?: Int64;
  contractAddress?: Address;
  /** Of the contract itself: normally a GUID, and else a decimal number. */
  contractUid?: Guid64 | Int64;
  completionCount?: number;
  /** The cycle in which the contract was generated. */
  genCycle?: number;
  title?: string;
  /** This and `guid` name the contract's definition. */
  id?: string;
  guid?: string;
  client?: string;
  /** The non-player character of the contract. */
  npc?: string;
  level?: number;
  /** As the game stores it. */
  duration?: number;
  /** The value of the definition's credit formula. */
  creditFormula?: number;
  acceptedByAddress?: Address;
  acceptedByUid?: string;
  acceptedByName?: string;
  /** As the game stores it. */
  startTime?: number;
  startCycle?: number;
  completedCycle?: number;
}

export interface ContractItemInfo {
  slot: number;
  address?: Address;
  /** The text by which the definition names the item. */
  item?: string;
  count?: number;
  className?: string;
  diagnostic?: string;
}

// ---- Ships ----

export interface OwnedShipInfo {
  address: Address;
  skillNames: string[];
  skillCount: number;
  pieceCount: number;
  decalCount: number;
  groupCount: number;
  moduleCount: number;
  /** Of the ship's own systems, not of star systems. */
  systemCount: number;
  inventory: InventorySlotInfo[];
  /** What the hull is built of. */
  pieces: ShipPieceInfo[];
  className: string;
  name?: string;
  kind?: string;
  mode?: string;
  version?: number;
  /** Of the star system where the ship is. */
  systemAddress?: Address;
  planetAddress?: Address;
  dataAddress?: Address;
  storageAddress?: Address;
  position?: LocationPositionSnapshot;
  inventoryCount?: number;
}

export interface ShipPieceInfo {
  slot: number;
  address: Address;
  /** The piece's links, as the game numbers them. */
  links: number[];
  patchCount: number;
  modulePatchCount: number;
  transform: PieceTransform;
  /** Whether it has a `guid64`. */
  readable: boolean;
  className: string;
  /** The game's own number for the piece, as it stores it; and so for `variant`. */
  id?: number;
  guid64?: Guid64;
  moduleGuid64?: Guid64;
  customMaterialGuid64?: Guid64;
  variant?: number;
  /** The two colours are signed 32-bit words, as the game stores them. */
  primaryColor?: number;
  secondaryColor?: number;
  diagnostic?: string;
}

export interface PieceTransform {
  position?: LocationPositionSnapshot;
  rotation?: LocationPositionSnapshot;
  subTranslation?: LocationPositionSnapshot;
  subRotation?: LocationPositionSnapshot;
  options?: PieceOptions;
}

export interface PieceOptions {
  /** The whole flag word, of which the others are bits 0 to 3. */
  raw: number;
  flipX: boolean;
  flipY: boolean;
  flipZ: boolean;
  horizontal: boolean;
}

// ---- Bases ----

export interface OwnedBaseInfo {
  address: Address;
  /** The length of the game's list; `buildingCount` is how many of them could be read. */
  declaredBuildingCount: number;
  buildingCount: number;
  /** The length of the game's list; `links` holds those that could be read. */
  connectorCount: number;
  buildings: BaseBuildingInfo[];
  foundations: BaseFoundationInfo[];
  links: BaseLinkInfo[];
  droneRoutes: DroneRouteInfo[];
  /** The rows of all buildings, one building after the other. */
  inventory: InventorySlotInfo[];
  className: string;
  name?: string;
  systemAddress?: Address;
  planetAddress?: Address;
  position?: LocationPositionSnapshot;
  /** As the game stores it; absent when that is 0. */
  abandonedTime?: number;
  xp?: BaseXpInfo;
}

export interface BaseXpInfo {
  claimed?: number;
  total?: number;
  /** `total` less `claimed`, and at least 0. */
  available?: number;
  /** As the game stores it. */
  cumulatedCraftTime?: number;
}

export interface BaseBuildingInfo {
  slot: number;
  address: Address;
  inventory: InventorySlotInfo[];
  className: string;
  /** The name of the building's state, as the game keeps it. */
  state?: string;
  position?: LocationPositionSnapshot;
  /** Only for a cistern. */
  fluidTank?: FluidTankInfo;
}

export interface FluidTankInfo {
  /** False when there is a `diagnostic`. */
  readable: boolean;
  address?: Address;
  /** The fluid. */
  contentGuid64?: Guid64;
  quantity?: number;
  capacity?: number;
  /** `quantity` / `capacity`, to 4 decimals. */
  fill?: number;
  diagnostic?: string;
}

export interface BaseFoundationInfo {
  slot: number;
  address: Address;
  className: string;
  position?: LocationPositionSnapshot;
}

/** Moves an item from one building to another. The item's keys are as in an inventory row. */
export interface BaseTransfer {
  slot: number;
  address: Address;
  className?: string;
  itemClassName?: string;
  itemGuid64?: Guid64;
  itemBaseGuid64?: Guid64;
  itemBlueprintCraftGuid64?: Guid64;
  fromAddress?: Address;
  /** The `slot` of that building, if it is one of this base's; and so for `toSlot`. */
  fromSlot?: number;
  fromClassName?: string;
  toAddress?: Address;
  toSlot?: number;
  toClassName?: string;
}

/** A connector. */
export interface BaseLinkInfo extends BaseTransfer {
  fromPosition?: LocationPositionSnapshot;
  toPosition?: LocationPositionSnapshot;
}

export interface DroneRouteInfo extends BaseTransfer {
  /** As the game stores it, like `transferIndex`. */
  deployTime?: number;
  transferIndex?: number;
}

// ---- The marketplace ----

/**
 * The market whose window is open or, with none open, the one found last, unless the player has
 * docked elsewhere. Without a market both lists are empty. May scan for the game's root objects.
 * Throws when the player is not in a running game.
 */
export function scanMarketplace(): MarketplaceScanResult;

/** Whether a market window is open, without reading the market. Scans and throws likewise. */
export function probeMarketplace(): MarketplaceProbeResult;

export interface MarketplaceContext {
  pid: number;
  systemId?: string;
  systemName?: string;
  quadrant?: string;
  /** Where the player is docked. */
  station?: Address;
}

export interface MarketplaceScanResult extends MarketplaceContext {
  items: MarketItemInfo[];
  orders: MarketOrderInfo[];
  /** The game's clock, against which the other "GameT" keys count. */
  gameT?: number;
  /** The game's reference to the real clock, in milliseconds since 1970. */
  worldRefMs?: number;
}

export interface MarketplaceProbeResult extends MarketplaceContext {
  present: boolean;
  /** The market's counter of order uids; -1 without a market. */
  orderUid: number;
}

/** Here and in an order, a number that could not be read is 0. */
export interface MarketItemInfo {
  guid: Guid64 | '-';
  /** "-" when it could not be read. */
  itemClass: string;
  /** The exponential moving average of the price, in hundredths of a credit. */
  emaPriceCents: number;
  /** The same of the traded volume. */
  emaVolume: number;
  lastOrderGameT: number;
}

export interface MarketOrderInfo {
  uid: number;
  /** The `guid` of the order's item. */
  itemGuid: Guid64 | '-';
  qty: number;
  /** Of one unit, in hundredths of a credit. */
  priceCents: number;
  /** When the order expires. */
  timeoutGameT: number;
  corpName?: string;
  playerUid?: string;
  playerName?: string;
}

// ---- Reports, for finding offsets after a game patch. All of them may scan. ----

/** Whether the offsets of the game's root objects and of the player still hold. */
export function verifyOffsets(): VerifyOffsetsResult;

export interface VerifyOffsetsResult {
  /** The root objects were found. A fault in the player's objects shows only in `lines`. */
  ok: boolean;
  lines: string[];
}

/** Every way in which a base can be reached from the player's objects. */
export function debugFindBases(): DiagnosticLines;

/** The bases on the player's planet, and whose they are. */
export function debugBaseOwners(): DiagnosticLines;

/** The planets that have bases loaded, and the player's among them. */
export function debugAllPlanetBases(): DiagnosticLines;

/** The numbers in the GameState that could be part of its clock. */
export function debugGameClock(): DiagnosticLines;

/**
 * The realms that the main menu offers. This one works without a game in progress.
 * @param processName What to attach to, if nothing is attached yet.
 */
export function debugMenuQuadrants(processName?: string | null): DiagnosticLines;

/**
 * What `scanMarketplace` would read, in tab-separated lines.
 * @param seedMarket The address of a market, in hexadecimal, in place of the open one.
 */
export function debugMarketSnapshot(seedMarket?: string | null): DiagnosticLines;

/**
 * How the market hangs off the station and the game's other objects.
 * @param seedMarket The address of a market, in hexadecimal, in place of the open one.
 */
export function debugMarketAnchors(seedMarket?: string | null): DiagnosticLines;

/**
 * Looks for the market by following fields, then for its orders in the heap around the station.
 * @param seedMarket The address of an order or of its type record, in hexadecimal.
 */
export function debugTradeNexusOrders(seedMarket?: string | null): DiagnosticLines;

/**
 * Searches all private memory for markets, orders and items, several times over.
 * @param seedMarket The address of a market, in hexadecimal, to dump and trace first.
 */
export function debugTradeNexusFullScan(seedMarket?: string | null): DiagnosticLines;

/** The resource manager of the player's planet, word by word. */
export function debugCurrentPlanetResources(): DiagnosticLines;

/**
 * The first resource nodes of the player's planet.
 * @param limit How many; 64 by default.
 */
export function debugCurrentPlanetResourceNodes(limit?: number | null): DiagnosticLines;

/** On how many planets each kind of resource state is loaded. */
export function debugGalaxyResourceNodeAvailability(): DiagnosticLines;

/** The resource summaries of the first 12 planets whose stored names contain `query`. */
export function debugPlanetResourcesByName(query: string): DiagnosticLines;

/** The terrain and the recipes of the first 12 planets whose shown names contain `query`. */
export function debugPlanetResourcePlacementsByName(query: string): DiagnosticLines;

/** The instances and entrances of the first 12 planets whose shown names contain `query`. */
export function debugPlanetInstancesByName(query: string): DiagnosticLines;
